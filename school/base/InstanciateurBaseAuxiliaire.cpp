// The auxiliary school bases: their instanciator and its provider.
#include "school/base/InstanciateurBaseAuxiliaire.h"

#include <memory>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/GestionnaireResultatVerrouillageFichier.h"
#include "school/base/ListeNetBases.h"
#include "service/AbonneurTraitement.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SansInstanciateurBaseAuxiliaire,
                  u"Aucun instanciateur de base auxiliaire n'est disponible");

namespace {

// The stored form of an auxiliary school base: the program's version is the
// running application's; accepts a readable file that the base class leaves
// undecided, refuses what it refuses (a later version).
class TNetBaseAuxiliaireSco : public TNetBase {
 public:
  TS_CLASSE(TNetBaseAuxiliaireSco, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  void GetVersionProgramme(TypeVersion& AVersion) override {
    IPtr<IInformationApplication> LInformation = GetInformationApplication();
    AVersion = LInformation ? LInformation->GetVersion() : TypeVersion();
  }
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                          IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                          const TypeVersion& AVersion) override {
    const int32_t r = TNetBase::VerifierVersion(AListe, ACodeLecture, AErreur, AProduit, AVersion);
    return r == 0 && ACodeLecture == 1 ? 1 : r;
  }
};

}  // namespace

void TInstanciateurBaseAuxiliaireSco::Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi,
                                                 IPtr<TNetBase>& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  auto* LSco = CreerNonCompte<TBaseXiSco>();
  try {
    IPtr<TNetBase> LNet = CreerNetBase(ANumeroBase, LSco);
    LNet->SetShiftAutorise(true);
    LNet->SetGestionResultatVerrouillage(
        Nouveau<TGestionnaireResultatVerrouillageFichierAuxiliaire>());
    // Both registered in the school base, which frees them.
    CreerNonCompte<TCompteursVerrouillagesNebrix>(LSco,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
    CreerNonCompte<TAbonneurTraitement>(LSco, nullptr, cRoleInactif);
    ANetBase = std::move(LNet);
  } catch (...) {
    LSco->Detruire();
    throw;
  }
  ABaseXi = LSco;
}

IPtr<TNetBase> TInstanciateurBaseAuxiliaireSco::CreerNetBase(uint32_t ANumeroBase,
                                                             TBaseXiSco* ABaseXi) {
  return Nouveau<TNetBaseAuxiliaireSco>(ANumeroBase, ABaseXi, 0u,
                                        IPtr<IPersonnalisationNetBase>(this), nullptr);
}

void TInstanciateurBaseAuxiliaireSco::GetModesOuvertureParDefaut(TNetBase*,
                                                                 TypeModesOuverture& AModes) {
  AModes = {GOF_LectureSeule};
}

void TFournisseurInstanciateurBaseAuxiliaireSco::CreerInstanciateurBaseAuxiliaire(
    IPtr<IInstanciateurBase>& AInstanciateur) {
  AInstanciateur = Nouveau<TInstanciateurBaseAuxiliaireSco>();
}

bool AttacherFournisseurInstanciateurBaseAuxiliaire(
    IListeNetBasesEtendue* AListe,
    const IPtr<IFournisseurInstanciateurBaseAuxiliaire>& AFournisseur) {
  IPtr<IInterfaceExtensible> LExtensible = Supports<IInterfaceExtensible>(AListe);
  IPtr<IAvecConteneur> LExtension = Supports<IAvecConteneur>(AFournisseur);
  return LExtensible && LExtension &&
         LExtensible->AjouterInterface(IFournisseurInstanciateurBaseAuxiliaire::IID, LExtension);
}

IPtr<IInstanciateurBase> InstanciateurBaseAuxiliaire() {
  IPtr<IInstanciateurBase> LInstanciateur;
  if (auto LFournisseur =
          Supports<IFournisseurInstanciateurBaseAuxiliaire>(ExtensionListeNetBases()))
    LFournisseur->CreerInstanciateurBaseAuxiliaire(LInstanciateur);
  if (!LInstanciateur) throw EInvalidOperation(Charger(RS_SansInstanciateurBaseAuxiliaire));
  return LInstanciateur;
}

}  // namespace tessaron
