/*
 * Builds command lines for FFmpeg that shrink, convert, mute or sample a video, and follows their
 * progress. Most conversions first ask ffprobe for the duration, container and codec, then add
 * their own options to the shared input options and run FFmpeg on the bench. Option strings are
 * joined and split again at spaces, so no single argument may contain a space. Progress arrives as
 * lines of output that are turned into a fraction between 0 and 1.
 */
#include "tools/files/VideoTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int gifFramesPerSecond = 10;
constexpr double gifSeconds = 10;

/// Only formats that hold their own media: a playlist, whatever its name, would lead FFmpeg to other files.
const QString reading =
    "-v error -protocol_whitelist file -format_whitelist "
    "aac,ac3,aiff,amr,ape,asf,au,avi,caf,dts,dv,eac3,flac,flv,h264,hevc,m4v,matroska,mov,mp3,"
    "mpeg,mpegts,mpegvideo,mxf,ogg,rm,w64,wav,wv -i in";
/// The first video that is no cover picture and the first sound, where there are such.
const QString videoAndSound = "-map 0:V:0? -map 0:a:0? -c:a aac -b:a 160k -movflags +faststart";
// Video with halved colour resolution needs even sides. At most one column and one row are lost:
// 1921 by 1081 becomes 1920 by 1080.
const QString evenSides = "crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0";
// Shrinks the side that is too long instead of stretching the other: 720 by 576 with a pixel ratio
// of 16:15 becomes 720 by 540. The quotes keep the commas inside from ending the filter.
const QString squarePixels = "scale='min(iw,iw*sar)':'min(ih,ih/sar)',setsar=1";

struct Probe {
    /// Not every file states one.
    std::optional<double> seconds;
    QString container;
    QString videoCodec;
};

// None only if ffprobe fails. A field missing from the report becomes an empty string, or no
// duration.
std::optional<Probe> probe(const Workbench& bench) {
    const QString options =
        " -select_streams V:0 -show_entries format=duration,format_name:stream=codec_name -of json";
    const auto outcome = bench.run({"ffprobe", (reading + options).split(u' ')});
    if (!outcome)
        return std::nullopt;
    const QJsonDocument report = QJsonDocument::fromJson(outcome.output);
    // ffprobe writes the duration as a string. One that is missing or no number converts to 0 and
    // so counts as not stated.
    const double seconds = report["format"]["duration"].toString().toDouble();
    return Probe{.seconds = seconds > 0 && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt,
                 .container = report["format"]["format_name"].toString(),
                 .videoCodec = report["streams"][0]["codec_name"].toString()};
}

Conversion::Result ffmpeg(const Conversion& conversion, const QString& options, const QString& extension,
                          std::function<void(const QByteArray&)> onLine = {}) {
    const auto product = Conversion::product(extension);
    // Joining and splitting again makes each word of the option strings an argument of its own.
    // The product comes last, because FFmpeg applies options to the file that follows them.
    const QStringList arguments =
        QStringList{"-nostdin -xerror", reading, options, product.file}.join(u' ').split(u' ');
    const auto outcome =
        conversion.bench.run({.program = "ffmpeg", .arguments = arguments, .onLine = std::move(onLine)});
    // Even told to stop at errors, FFmpeg only mentions these.
    const auto mentions = [&](const char* text) { return outcome.errors.contains(text); };
    return Conversion::resultIf(outcome && !mentions("ended prematurely") && !mentions("partial file") &&
                                    !mentions("No space left"),
                                product);
}

// Without a probed source nothing is run. Without a duration the export runs but reports no
// progress.
Conversion::Result runExport(const Conversion& conversion, const std::optional<Probe>& source,
                             const QString& options, const QString& extension) {
    if (!source)
        return std::nullopt;
    return ffmpeg(
        conversion, options + " -progress pipe:1 -stats_period 0.3", extension, [&](const QByteArray& line) {
            // The value is in microseconds: `out_time_us=5000000` of a 20 second video is 0.25.
            // The clamp covers output that begins before zero or runs past the stated duration.
            if (source->seconds && line.startsWith("out_time_us="))
                conversion.progress(
                    std::clamp(line.split('=').last().toDouble() / 1e6 / *source->seconds, 0.0, 1.0));
        });
}

} // namespace

namespace VideoTools {

Conversion::Result smaller(const Conversion& conversion) {
    // Of the two pixel formats FFmpeg takes the one closer to the source, so 10-bit video can stay
    // 10-bit. Apple's players want HEVC in MP4 tagged `hvc1`.
    const QString video = " -vf " + evenSides +
                          ",format=yuv420p|yuv420p10le -c:v libx265 -preset veryfast -crf 25" +
                          " -tag:v hvc1 -x265-params log-level=error";
    return runExport(conversion, probe(conversion.bench), videoAndSound + video, "mp4");
}

Conversion::Result at720p(const Conversion& conversion) {
    // The box is 1280 by 720, or 720 by 1280 for upright video, and no larger than the source.
    // 1440 by 1080 becomes 960 by 720, while 640 by 480 stays as it is.
    const QString fitted = "scale='min(iw,if(gte(iw,ih),1280,720))':'min(ih,if(gte(iw,ih),720,1280))'"
                           ":force_original_aspect_ratio=decrease:force_divisible_by=2";
    const QString video = " -vf " + fitted + ",format=yuv420p -c:v libx264 -preset veryfast -crf 22";
    return runExport(conversion, probe(conversion.bench), videoAndSound + video, "mp4");
}

Conversion::Result audio(const Conversion& conversion) {
    // The map has no question mark, so a file without sound fails here instead of giving an empty
    // product.
    return runExport(conversion, probe(conversion.bench), "-map 0:a:0 -c:a aac -b:a 256k", "m4a");
}

Conversion::Result muted(const Conversion& conversion) {
    const auto source = probe(conversion.bench);
    // A QuickTime movie takes few codecs, and needs the time stamps that older containers lack.
    const bool copies = source && QStringList{"h264", "hevc", "prores"}.contains(source->videoCodec) &&
                        source->container.startsWith("mov,");
    // A copy loses no quality but can't be filtered, so only the encoded branch evens the sides.
    const QString video =
        copies ? "-c:v copy" : "-vf " + evenSides + ",format=yuv420p -c:v libx264 -preset veryfast -crf 17";
    // Mapping nothing but the video is what drops the sound.
    return runExport(conversion, source, "-map 0:V:0 " + video, "mov");
}

Conversion::Result firstFrame(const Conversion& conversion) {
    // Runs without a probe, as a single frame has no progress to report. `-update 1` lets FFmpeg
    // write one picture to a name without a number pattern.
    return ffmpeg(conversion, "-map 0:V:0 -frames:v 1 -update 1 -vf " + squarePixels, "png");
}

Conversion::Result gif(const Conversion& conversion) {
    const auto source = probe(conversion.bench);
    // The number of frames is worked out from the duration, so a file that states none can't be
    // converted.
    if (!source || !source->seconds)
        return std::nullopt;
    // 3.27 seconds give 32 frames, a minute gives 100, and 0.05 seconds still give one.
    const int count = std::max(1, int(std::min(*source->seconds, gifSeconds) * gifFramesPerSecond));

    // The last picture is repeated, and the frames are counted, because `fps` alone can be one off either
    // way.
    const QString frames =
        QString("tpad=stop_mode=clone:stop_duration=%1,fps=%2:start_time=0,trim=end_frame=%3")
            .arg(gifSeconds)
            .arg(gifFramesPerSecond)
            .arg(count);
    const QString fitted = "scale='min(iw,480)':'min(ih,480)':force_original_aspect_ratio=decrease";
    // Nothing is written until the palette has seen every frame, so the frames report as they pass.
    const QString reporting = "metadata=add:key=seen:value=1,metadata=print:key=seen:file=-:direct=1";
    const QString palette = "split[all][each];[all]palettegen[colours];[each][colours]paletteuse";
    // The order matters: frames are dropped before the costlier steps, pixels are made square
    // before the picture is fitted into 480 by 480, and the palette comes last because its
    // semicolons start new chains.
    const QString graph =
        "[0:V:0]" + QStringList{frames, squarePixels, fitted, reporting, palette}.join(u',');
    int seen = 0;
    // `-final_delay` is in hundredths of a second, so the last frame stays as long as the others
    // do at ten a second.
    return ffmpeg(conversion, "-filter_complex " + graph + " -an -loop 0 -final_delay 10", "gif",
                  [&](const QByteArray& line) {
                      // The metadata filter prints one such line for each frame. `trim` lets at
                      // most `count` frames through, so the fraction doesn't pass 1.
                      if (line.startsWith("seen="))
                          conversion.progress(double(++seen) / count);
                  });
}

} // namespace VideoTools
