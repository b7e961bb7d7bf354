// Fuzz target: recognition of a base file's layout by its signature and
// extension, the version read through the registry, and a header and data
// sections read by the recognised layout, over bytes of outside (a base
// file given to the server). The registry is the tests' own or the school's.
#include <cstdint>
#include <vector>

#include "essais/MiseEnPageEssai.h"
#include "school/files/ListeNetFormatterClassSco.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  static const UString KExtensions[] = {u".kiv", u".old", u"", u".profils"};
  static IPtr<IListeNetFormatterClass> LListes[] = {Nouveau<essai::TListeNetFormatterClassEssai>(),
                                                    Nouveau<TListeNetFormatterClassSco>()};
  // The first byte chooses the extension (bits 0-1) and the registry (bit
  // 2); the rest is the file.
  const UString& LExtension = KExtensions[AOctets[0] % 4];
  const IPtr<IListeNetFormatterClass>& LListe = LListes[(AOctets[0] >> 2) & 1];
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
        TCustomNetDonnee* d = nullptr;
        f->LireNetDonnee(d, LErreur);
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
