// Fuzz target: the console's stored skin, its first byte choosing the layer
// (even: the resource with its wrapper and zlib stream; odd: the stored skin
// as the stream inflates to). A skin that is read must hold what a painter
// may trust: pixels for every picture's size, every control's picture in the
// list, its looks, parts, anchors and client rectangle inside their picture
// or look. Anything else is refused with EReadError; nothing may crash, leak
// or read past the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/controls/modeles/MoteurSkin.h"
#include "foundation/noyau/Exceptions.h"

using namespace tessaron;

namespace {

void VerifierSkin(bool ACondition) {
  if (!ACondition) std::abort();
}

bool DansImage(const TRectSkin& r, const TImage32& i) {
  return r.Left >= 0 && r.Top >= 0 && r.Left < r.Right && r.Top < r.Bottom &&
         r.Right <= i.Largeur && r.Bottom <= i.Hauteur;
}

void VerifierModele(const TModeleSkin& m) {
  for (const TImageSkin& i : m.Images) {
    VerifierSkin(!i.Nom.empty());
    VerifierSkin(i.Image.Pixels.size() == size_t(i.Image.Largeur) * size_t(i.Image.Hauteur));
  }
  for (const TImage32& f : m.ImagesFenetre)
    VerifierSkin(f.Pixels.size() == size_t(f.Largeur) * size_t(f.Hauteur));
  for (const TControleSkin& c : m.Controles) {
    VerifierSkin(c.IndexImage >= 0 && size_t(c.IndexImage) < m.Images.size());
    VerifierSkin(c.IndexSection < m.Sections.size());
    VerifierSkin(m.Controle(c.Nom) == &c);
    const TImage32& LImage = m.Images[size_t(c.IndexImage)].Image;
    const TRectSkin& n = c.Aspects[asNormal];
    VerifierSkin(DansImage(n, LImage));
    for (const TRectSkin& r : c.Aspects)
      VerifierSkin(r == TRectSkin{} || (DansImage(r, LImage) && r.Largeur() == n.Largeur() &&
                                        r.Hauteur() == n.Hauteur()));
    for (const auto& [LNom, r] : c.AutresRects)
      VerifierSkin(r == TRectSkin{} || DansImage(r, LImage));
    for (const TPointSkin& p : c.Ancrages)
      VerifierSkin(p.X >= 0 && p.Y >= 0 && p.X <= n.Largeur() && p.Y <= n.Hauteur());
    const TRectSkin& k = c.RectClient;
    VerifierSkin(k.Left >= 0 && k.Top >= 0 && k.Left <= k.Right && k.Top <= k.Bottom &&
                 k.Right <= n.Largeur() && k.Bottom <= n.Hauteur());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  try {
    const TModeleSkin m = AOctets[0] % 2 == 0 ? LireSkinCommun(AOctets + 1, ATaille - 1)
                                              : LireFluxSkin(AOctets + 1, ATaille - 1);
    VerifierModele(m);
  } catch (const EReadError&) {
  }
  return 0;
}
