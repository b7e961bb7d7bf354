// The auxiliary school bases: their instanciator and its provider.
#include "school/files/InstanciateurBaseAuxiliaire.h"

#include <memory>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageNetBase.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/DebugNetBase.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/engine/CachesCalculSco.h"
#include "school/files/GestionnaireResultatVerrouillageFichier.h"
#include "school/files/ListeNetBases.h"
#include "school/files/NetBaseSco.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/verification/VerificateurBaseSco.h"
#include "service/base/AbonneurTraitement.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SansInstanciateurBaseAuxiliaire,
                  u"Aucun instanciateur de base auxiliaire n'est disponible");

// Both results are null until the work succeeds, so a caller that catches an exception holds no
// half-built base. On success the caller owns the in-memory base, while the stored base comes as
// an interface pointer.
void TInstanciateurBaseAuxiliaireSco::Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi,
                                                 IPtr<TNetBase>& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  auto* LSco = CreerNonCompte<TBaseXiSco>();
  try {
    // Declared inside the try block so that unwinding drops this reference before the handler
    // destroys the in-memory base, which the stored base works on.
    IPtr<TNetBase> LNet = CreerNetBase(ANumeroBase, LSco);
    LNet->SetShiftAutorise(true);
    LNet->SetGestionResultatVerrouillage(
        Nouveau<TGestionnaireResultatVerrouillageFichierAuxiliaire>());
    if (TXiFichierExterne* t = LSco->XiFichierExterne())
      t->SetInstanciateur(Nouveau<TInstanciateurConfigurationFichierExterneSCO>(LSco));
    LNet->SetCompactage(Nouveau<TCompactageNetBase>());
    LNet->SetDebug(Nouveau<TDebugNetBase>(OptionsLibrairies().netbase.affichageTrace));
    // The engine's objects, rebuilt at every read; an auxiliary base is not
    // edited, its tables are not followed.
    CreerNonCompte<TScoCachesCalcul>(LSco, false)->AbonnerEvenementsNetBase(LNet.get());
    // Both registered in the school base, which frees them.
    CreerNonCompte<TCompteursVerrouillagesNebrix>(LSco,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
    CreerNonCompte<TAbonneurTraitement>(LSco, nullptr, cRoleInactif);
    // Runs once the tables, counters and relay are in place, and still inside the try block: a
    // failure in this overridable step also frees the in-memory base.
    ApresCreationNetBase(LNet.get());
    ANetBase = std::move(LNet);
  } catch (...) {
    // The in-memory base is not reference-counted, so nothing else would free it; the exception
    // then continues to the caller.
    LSco->Detruire();
    throw;
  }
  ABaseXi = LSco;
}

// Does nothing for a null stored base or one that does not sit on a school base.
void TInstanciateurBaseAuxiliaireSco::ApresCreationNetBase(TNetBase* ANetBase) {
  auto* LSco = ANetBase ? dynamic_cast<TBaseXiSco*>(ANetBase->GetBaseXi()) : nullptr;
  if (!LSco) return;
  auto LListe = std::make_unique<TProxiesServicesLocauxSco>(LSco, ANetBase);
  // The external-files services of the base.
  CreerServicesFichierExterne(LListe.get(), LSco, LSco->XiFichierExterne(), ANetBase);
  // The list stays owned by the local pointer while the services are created, so an exception
  // there frees it; from here on it belongs to the stored base.
  ANetBase->SetListeProxies(LListe.release());
}

// The instanciator passes itself as the personalisation, so the hooks of this class, such as the
// default opening modes, apply to the base it makes.
IPtr<TNetBase> TInstanciateurBaseAuxiliaireSco::CreerNetBase(uint32_t ANumeroBase,
                                                             TBaseXiSco* ABaseXi) {
  return Nouveau<TNetBaseSco>(ANumeroBase, ABaseXi, 0u, IPtr<IPersonnalisationNetBase>(this),
                              nullptr);
}

void TInstanciateurBaseAuxiliaireSco::GetModesOuvertureParDefaut(TNetBase*,
                                                                 TypeModesOuverture& AModes) {
  // Assigns rather than adds, so modes the caller had already put in the set are dropped.
  AModes = {GOF_LectureSeule};
}

void TFournisseurInstanciateurBaseAuxiliaireSco::CreerInstanciateurBaseAuxiliaire(
    IPtr<IInstanciateurBase>& AInstanciateur) {
  // The provider keeps no reference to what it creates; the caller's pointer is what holds the new
  // instanciator.
  AInstanciateur = Nouveau<TInstanciateurBaseAuxiliaireSco>();
}

// Both sides must support the extension interfaces, and the list is only asked to add the provider
// when they do. The list's own refusal is returned as false as well, so callers should test the
// result.
bool AttacherFournisseurInstanciateurBaseAuxiliaire(
    IListeNetBasesEtendue* AListe,
    const IPtr<IFournisseurInstanciateurBaseAuxiliaire>& AFournisseur) {
  IPtr<IInterfaceExtensible> LExtensible = Supports<IInterfaceExtensible>(AListe);
  IPtr<IAvecConteneur> LExtension = Supports<IAvecConteneur>(AFournisseur);
  return LExtensible && LExtension &&
         LExtensible->AjouterInterface(IFournisseurInstanciateurBaseAuxiliaire::IID, LExtension);
}

// Callers need not test the result for null: a missing provider and a provider that leaves the
// pointer empty both end in the exception.
IPtr<IInstanciateurBase> InstanciateurBaseAuxiliaire() {
  IPtr<IInstanciateurBase> LInstanciateur;
  if (auto LFournisseur =
          Supports<IFournisseurInstanciateurBaseAuxiliaire>(ExtensionListeNetBases()))
    LFournisseur->CreerInstanciateurBaseAuxiliaire(LInstanciateur);
  if (!LInstanciateur) throw EInvalidOperation(Charger(RS_SansInstanciateurBaseAuxiliaire));
  return LInstanciateur;
}

IPtr<IInterface> TInstanciateurBaseAuxiliaireSco::CreerVerifiable(TBaseXi* ABase) {
  return CreerVerificateurBaseSco(ABase);
}

}  // namespace tessaron
