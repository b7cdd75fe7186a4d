#include "app/app_options.h"

namespace torlin::app {

ParsedAppOptions parseAppOptions(const QStringList& arguments, const std::filesystem::path& executableDir) {
    AppOptions options{.programDir = executableDir};
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool takesValue = argument == QLatin1String("--home") || argument == QLatin1String("--screenshot-dir");
        if (takesValue && index + 1 == arguments.size()) {
            return {std::nullopt, argument.toStdString() + " needs a folder"};
        }
        if (argument == QLatin1String("--home")) {
            options.programDir = arguments[++index].toStdString();
        } else if (argument == QLatin1String("--screenshot-dir")) {
            options.screenshotDir = arguments[++index].toStdString();
        } else if (argument == QLatin1String("--self-play")) {
            options.selfPlay = true;
        } else {
            return {std::nullopt, "unknown option " + argument.toStdString()};
        }
    }
    return {options, {}};
}

}  // namespace torlin::app
