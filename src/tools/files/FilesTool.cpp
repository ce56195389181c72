/*
 * Keeps the chosen file, the recipes for its kind and a short list of jobs. A file comes in by
 * drop or open panel and passes through use(), which sets its kind and, for the first image, asks
 * in the background whether WebP can be written. run() adds a job, starts the conversion in the
 * background and a timer that copies its progress; finish() stops the timer and records the
 * outcome. Jobs are looked up by id each time, because the list shifts and drops its oldest
 * entries while conversions go on.
 */
#include "tools/files/FilesTool.h"

#include "core/Assign.h"
#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "core/FileTypes.h"
#include "core/Numbers.h"
#include "platform/OpenPanel.h"
#include "platform/Workspace.h"
#include "tools/files/Converters.h"

#include <QFileInfo>

namespace {

using FileKind = FilesTool::FileKind;
using FileTypes::Family;
/// Written by a conversion's thread, and copied into its job now and then.
using ProgressBox = std::atomic<double>;

constexpr qsizetype mostJobs = 3;
// A new job shows a little progress at once, and keeps it until the conversion reports more.
constexpr double startingProgress = 0.05;
constexpr auto progressInterval = 300ms;

FileKind kindOf(const QString& path) {
    switch (FileTypes::ofExtension(FileNames::split(path).extension)) {
    case Family::image:
        return FileKind::image;
    case Family::movie:
    // Sound shares the video recipes.
    case Family::sound:
        return FileKind::video;
    case Family::pdf:
        return FileKind::pdf;
    case Family::other:
        break;
    }
    return FileKind::other;
}

// None for a folder or a missing file, which sets them apart from an empty file of 0 bytes.
std::optional<qint64> sizeOf(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() ? std::optional(file.size()) : std::nullopt;
}

// The original size must not be 0; row() checks that. From 4 MB to 1 MB is (1 - 4) / 4 * 100 =
// -75, shown as −75%.
QString sizeChange(qint64 from, qint64 to) {
    const double percent = double(to - from) / double(from) * 100;
    return (percent < 0 ? u'−' : u'+') + QString::number(std::nearbyint(std::abs(percent)), 'f', 0) + u'%';
}

} // namespace

QVariantMap FilesTool::Job::row() const {
    QString sizes = "Working on it…", badge;
    // While there is no output the path is empty and has no size, so the working text stays and
    // the badge is empty.
    if (const auto size = sizeOf(output.value_or(QString()))) {
        sizes = Numbers::byteCount(*size) + " · was " + Numbers::byteCount(originalSize);
        badge = originalSize > 0 ? sizeChange(originalSize, *size) : QString();
    }
    return {{"id", id.toString()},
            {"title", output ? FileNames::split(*output).name : name},
            {"badge", badge},
            {"progress", progress},
            {"isRunning", isRunning()},
            {"hasFailed", message.has_value()},
            {"status", message.value_or(sizes)},
            {"output", output.value_or(QString())}};
}

FilesTool::FilesTool(Clock& clock, OpenPanel& openPanel, Workspace& workspace)
    : IslandTool("converter", "Files", "wand.and.stars", "Files"),
      m_clock(clock),
      m_openPanel(openPanel),
      m_workspace(workspace) {
    // Each narrower signal also raises the general one, so whoever watches the tool as a whole
    // misses neither.
    connect(this, &FilesTool::fileChanged, this, &IslandTool::changed);
    connect(this, &FilesTool::jobsChanged, this, &IslandTool::changed);
    // An empty path leaves the present file alone. The flag falls only after use(), so the island
    // is held open until the new file is in place.
    connect(&openPanel, &OpenPanel::finished, this, [this](const QString& path) {
        if (!path.isEmpty())
            use(path);
        m_isChoosing = false;
        emit changed();
    });
}

QString FilesTool::fileDetails() const {
    // In the order of FileKind, whose value is the index; a new kind needs its word at the same
    // place.
    constexpr std::array kindWords{"photo", "video", "PDF", "file"};
    if (m_file.isEmpty())
        return {};
    return Numbers::byteCount(sizeOf(m_file).value_or(0)) + " · " + kindWords[size_t(m_kind)];
}

QList<FilesTool::Recipe> FilesTool::recipes() const {
    switch (m_kind) {
    case FileKind::image:
        return {{"jpeg", "JPEG", "opens anywhere"},
                {"png", "PNG", "keeps it sharp"},
                m_canWriteWebP.value_or(true) ? Recipe{"webp", "WebP", "small for websites"}
                                              : Recipe{"heic", "HEIC", "small, Apple devices"},
                {"pdf", "PDF", "for documents"},
                {"half", "Half size", "good for email"},
                {"nolocation", "No location", "removes GPS data"}};
    case FileKind::video:
        return {{"smaller", "Smaller video", "same look, much lighter"},
                {"gif", "GIF", "loops, no sound, 10 s"},
                {"audio", "Audio only", "M4A file"},
                {"frame", "First frame", "as a picture"},
                {"720p", "720p", "for chat apps"},
                {"mute", "No sound", "silent copy"}};
    case FileKind::pdf:
        return {{"pdfsmall", "Smaller PDF", "squeezes the images"},
                {"pdfpage", "First page", "as a PNG picture"}};
    case FileKind::other:
        break;
    }
    return {};
}

bool FilesTool::accept(const QList<QUrl>& urls) {
    const QStringList paths = FileDrop::localPaths(urls);
    if (!paths.isEmpty())
        use(paths.last());
    return !paths.isEmpty();
}

void FilesTool::use(const QString& path) {
    m_file = path;
    m_kind = kindOf(path);
    emit fileChanged();
    // A value here means that the question has been asked, even if its answer is still on the way.
    if (m_kind != FileKind::image || m_canWriteWebP)
        return;
    // Set before the work starts: it keeps a second image from asking again, and serves as the
    // answer meanwhile. So only a no changes it and has the recipes read again.
    m_canWriteWebP = true;
    m_background.run([](std::stop_token) { return Converters::canWriteWebP(); },
                     [this](bool can) {
                         if (assign(m_canWriteWebP, can))
                             emit fileChanged();
                     });
}

void FilesTool::removeFile() {
    m_file.clear();
    emit fileChanged();
}

void FilesTool::choose() {
    // While the panel is open, a further call does nothing.
    if (!assign(m_isChoosing, true))
        return;
    emit changed();
    m_openPanel.open("Photos, videos and PDFs",
                     FileTypes::mimeTypes({Family::image, Family::movie, Family::pdf}));
}

void FilesTool::run(const Recipe& recipe) {
    if (m_file.isEmpty())
        return;
    const QUuid id = QUuid::createUuid();
    m_jobs.prepend({.id = id,
                    .name = FileNames::split(m_file).base + " · " + recipe.name,
                    .progress = startingProgress,
                    .originalSize = sizeOf(m_file).value_or(0)});
    // A job that drops off here is not stopped. Its conversion and timer go on, and findJob() then
    // gives null for its id.
    m_jobs = m_jobs.mid(0, mostJobs);
    emit jobsChanged();

    // Shared by the timer and the conversion's thread, so it lasts as long as either needs it.
    // Being atomic, it needs no lock.
    const auto box = std::make_shared<ProgressBox>(0);
    // The job takes the larger of its own and the reported value, so the bar never runs backwards:
    // a report of 0.02 leaves it at 0.05. The signal goes out only when the value moved.
    m_progressCopiers[id] = m_clock.repeat(progressInterval, [this, id, box] {
        if (Job* job = findJob(id); job && assign(job->progress, std::max(job->progress, box->load())))
            emit jobsChanged();
    });
    // Source, recipe and folder are copied, so choosing or removing a file afterwards does not
    // affect a conversion under way.
    m_background.run(
        [box, recipe, source = m_file,
         downloads = m_workspace.folder(Workspace::Folder::downloads)](std::stop_token stop) {
            return Converters::make(recipe.id, source,
                                    {downloads, [box](double done) { *box = done; }, stop});
        },
        std::bind_front(&FilesTool::finish, this, id));
}

void FilesTool::runRow(int index) {
    // The index comes from the page and is checked against the recipes as they are now, which may
    // be fewer than when the row was drawn.
    if (const QList<Recipe> offered = recipes(); index >= 0 && index < offered.size())
        run(offered[index]);
}

QVariantList FilesTool::recipeRows() const {
    QVariantList rows;
    for (const Recipe& recipe : recipes())
        rows << QVariantMap{{"id", recipe.id}, {"name", recipe.name}, {"note", recipe.note}};
    return rows;
}

QVariantList FilesTool::jobRows() const {
    QVariantList rows;
    for (const Job& job : m_jobs)
        rows << job.row();
    return rows;
}

// The pointer leads into m_jobs and holds only until that list next changes, so look the job up
// anew each time.
FilesTool::Job* FilesTool::findJob(const QUuid& id) {
    const auto job = std::ranges::find(m_jobs, id, &Job::id);
    return job == m_jobs.end() ? nullptr : &*job;
}

void FilesTool::finish(const QUuid& id, const std::optional<QString>& output) {
    // Comes before the lookup, so that the timer also ends for a job no longer listed.
    m_progressCopiers.erase(id);
    Job* job = findJob(id);
    if (!job)
        return;
    // Either an output or a message ends isRunning(), so a failure, which has no output, must set
    // the message.
    job->output = output;
    if (output)
        job->progress = 1;
    else
        job->message = "Couldn't make this one";
    emit jobsChanged();
}
