#pragma once

#include "core/Staging.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

/// Runs converters on one file without ever showing them its name, which each would misread in some way of
/// its own: as an option, a pattern, a protocol or a command. They work in a private folder, where the source
/// is a link named "in" and "out/" leads to a hidden folder beside the result to be. Every call blocks.
class Workbench {
public:
    struct Command {
        QString program;
        QStringList arguments;
        /// Files of the bench to use as standard input and output.
        QString input;
        QString output;
        /// Gets each line of standard output as it comes.
        std::function<void(const QByteArray&)> onLine;
    };
    struct Outcome {
        bool succeeded = false;
        QByteArray output;
        /// The end of standard error.
        QByteArray errors;

        explicit operator bool() const { return succeeded; }
    };

    /// Once `stop` is requested, the running command is killed and all later ones fail.
    Workbench(const QString& source, const QString& resultFolder, std::stop_token stop);

    /// False when the source is no ordinary file or a folder cannot be written. Commands then fail.
    bool isValid() const { return m_isValid; }
    QString path(const QString& name) const { return m_folder.path(name); }

    Outcome run(const Command& command) const;
    /// Moves a file of "out/" to the first free candidate of `wanted`. None if it is missing or empty.
    std::optional<QString> deliver(const QString& name, const QString& wanted) const;

private:
    const Staging m_folder;
    const Staging m_results;
    const std::stop_token m_stop;
    bool m_isValid = false;
};
