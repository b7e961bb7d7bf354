// Fuzz target: the whole read of a base file over bytes of outside. The first
// byte chooses the reader: even, the stored base of the tests (two stored
// tables, their articles and markers) reading a whole base from a stream;
// odd, the file container over the sections layout (header and parameters,
// data sections, commands). The rest is the file.
#include <cstdint>
#include <cstring>
#include <vector>

#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"

using namespace tessaron;

namespace {

void LireBaseNB(const uint8_t* AOctets, size_t ATaille) {
  // The stream read takes a sized block.
  std::vector<uint8_t> LBloc(4 + ATaille);
  const auto LTaille = static_cast<uint32_t>(ATaille);
  std::memcpy(LBloc.data(), &LTaille, 4);
  if (ATaille) std::memcpy(LBloc.data() + 4, AOctets, ATaille);
  TMemoryStream LFlux(std::move(LBloc));
  TGestionnaireInvocateursMultiples LNotifications;
  auto* LXi = CreerNonCompte<essai::TBaseNBXi>();
  {
    auto LBase = Nouveau<essai::TNetBaseNB>(
        0u, LXi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
        &LNotifications);
    LBase->SetVersion(essai::TNetBaseNB::VersionProgramme(), false);
    LBase->AjouterEtat(EtatsNetBase::FluxBaseComplete);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> LErreur;
    try {
      LBase->LireBaseDepuisStream(LFormateur.get(), nullptr, LErreur, nullptr);
    } catch (const Exception&) {
    }
  }
  LXi->Detruire();
}

void LireConteneurSections(const uint8_t* AOctets, size_t ATaille) {
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  auto LBase = Nouveau<essai::TNetBaseEssai>(Nouveau<essai::TListeSectionsEssai>());
  essai::TDonneeEssai LA = essai::NouvelleDonnee(u"A"), LB = essai::NouvelleDonnee(u"B");
  {
    auto LConteneur = Nouveau<essai::TFichierNetBaseEssai>(
        LBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".ess");
    LConteneur->AjouterNetDonnee(LA.get());
    LConteneur->AjouterNetDonnee(LB.get());
    LConteneur->SetFichierReseau(Nouveau<TFichierReseau>(&LFlux, TBinaryFormatterClass{}, false));
    IPtr<IErreur> LErreur;
    try {
      LConteneur->Lire(nullptr, nullptr, LErreur);
    } catch (const Exception&) {
    }
    LConteneur->Fermer();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  if (AOctets[0] & 1)
    LireConteneurSections(AOctets + 1, ATaille - 1);
  else
    LireBaseNB(AOctets + 1, ATaille - 1);
  return 0;
}
