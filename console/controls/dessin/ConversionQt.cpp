#include "console/controls/dessin/ConversionQt.h"

#include <QColor>
#include <QString>

namespace tessaron {

QColor VersQColor(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TColor DepuisQColor(const QColor& ACouleur) {
  const QColor r = ACouleur.toRgb();
  return static_cast<TColor>(static_cast<uint32_t>(r.red()) |
                             (static_cast<uint32_t>(r.green()) << 8) |
                             (static_cast<uint32_t>(r.blue()) << 16));
}

QString VersQString(UStringView ATexte) {
  return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}

UString DepuisQString(const QString& ATexte) {
  return UString(reinterpret_cast<const char16_t*>(ATexte.utf16()),
                 static_cast<size_t>(ATexte.size()));
}

}  // namespace tessaron
