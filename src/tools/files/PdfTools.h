#pragma once

#include "tools/files/Conversion.h"

/// The conversions to and from PDF, by qpdf, Ghostscript and Poppler.
namespace PdfTools {

/// One page of the picture's own size.
Conversion::Result imageToPDF(const Conversion& conversion);
Conversion::Result smallerPDF(const Conversion& conversion);
/// At two pixels to the point.
Conversion::Result firstPDFPage(const Conversion& conversion);

} // namespace PdfTools
