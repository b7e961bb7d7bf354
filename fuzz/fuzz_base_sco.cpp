// Fuzz target: bytes read whole as a small school base file (the registry
// of the school layouts chooses the layout), then walked for a skeleton by
// the layout that read it.
#include <cstdint>
#include <vector>

#include "database/FichierReseau.h"
#include "essais/SectionsEssai.h"
#include "foundation/noyau/Flux.h"
#include "school/files/ListeNetFormatterClassSco.h"

using namespace tessaron;

// Attaches two data, T1 and T2, to an empty base, reads the input over them, then looks the layout
// up again from the container for the skeleton. The two steps have separate try blocks, so a read
// that throws midway still hands its partly filled container to the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto LBase = Nouveau<essai::TNetBaseEssai>(Nouveau<TListeNetFormatterClassSco>());
  LBase->FVersion = LBase->FVersionFichier = {24, 0, 5, 0};
  LBase->FVersionProgramme = {24, 0, 5, 0};
  auto LConteneur = Nouveau<essai::TFichierNetBaseEssai>(
      LBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".kiv");
  auto T1 = essai::NouvelleDonnee(u"T1");
  auto T2 = essai::NouvelleDonnee(u"T2");
  LConteneur->AjouterNetDonnee(T1.get());
  LConteneur->AjouterNetDonnee(T2.get());
  // Declared after LConteneur, so destroyed before it: the container must be done with this stream
  // by the time the function returns.
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  LConteneur->SetFichierReseau(Nouveau<TFichierReseau>(&LFlux, TBinaryFormatterClass{}, false));
  try {
    IPtr<IErreur> e;
    LConteneur->Lire(nullptr, nullptr, e);
    // A failure can also come back as an error object; building its message runs that code too.
    if (e) e->GetMessage();
  } catch (const Exception&) {
  }
  try {
    TNetFormatterClass LClasse =
        LBase->GetListeNetFormatterClass()->ChercherFormatter(LConteneur.get());
    if (LClasse) {
      TNetFormatterPossede f = LClasse->Creer(LConteneur.get());
      // A layout without this interface gives null and skips the skeleton.
      if (auto* m = dynamic_cast<INetFormatterMonoFichier*>(f.get())) {
        auto s = m->ConstruireSquelette(nullptr);
        TMemoryStream LCopie;
        auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LCopie);
        m->EcrireDepuisSquelette(*s, b.get(), {}, {u"T1"});
      }
    }
  } catch (const Exception&) {
  }
  LConteneur->Fermer();
  // Detached while T1 and T2 still hold their data, since both are released before LConteneur.
  LConteneur->RetirerNetDonnee(T1.get());
  LConteneur->RetirerNetDonnee(T2.get());
  return 0;
}
