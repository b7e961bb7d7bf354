// Fuzz target: recognition of a base file's layout by its signature and
// extension, the version read through the registry, and a header read by the
// recognised layout, over bytes of outside (a base file given to the server).
#include <cstdint>
#include <vector>

#include "essais/MiseEnPageEssai.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  static const UString KExtensions[] = {u".kiv", u".old", u"", u".profils"};
  static IPtr<IListeNetFormatterClass> LListe = Nouveau<essai::TListeNetFormatterClassEssai>();
  // The first byte chooses the extension; the rest is the file.
  const UString& LExtension = KExtensions[AOctets[0] % 4];
  essai::TNetFormatterTemoin::Offerts().clear();
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFichier = Nouveau<TFichierReseau>(&LFlux, TBinaryFormatterClass{}, false);
  try {
    TypeProduitCorvalis LProduit;
    TypeVersion LVersion;
    TNetFormatterClass LClasse = nullptr;
    LListe->LireVersionFlux(LFichier->GetFormatter(), LExtension, LProduit, LVersion, LClasse);
    if (LClasse) {
      TNetFormatterPossede f = LClasse->CreerSur(LFichier->GetFormatter());
      IPtr<IErreur> LErreur;
      f->LireEnteteFichier(LErreur);
      if (LErreur) LErreur->GetMessage();
      while (f->DebutDonnees()) {
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
