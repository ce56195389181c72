#pragma once

#include "core/Workbench.h"

/// What each step of a conversion works with.
struct Conversion {
    /// The file that a conversion has made on the bench, and the extension that it is to get.
    struct Product {
        QString file;
        QString extension;
    };
    using Result = std::optional<Product>;

    const Workbench& bench;
    const QString sourceExtension;
    const std::function<void(double)>& progress;

    static Product product(const QString& extension) { return {"out/result." + extension, extension}; }
    static Result resultIf(bool succeeded, const Product& product) {
        return succeeded ? Result(product) : std::nullopt;
    }
};
