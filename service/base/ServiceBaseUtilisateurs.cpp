/*
 * Keeps the register of the users base's services and creates them on a given base, and supplies
 * declared services with their tables, change notifications and session checks. Registrations fill
 * one map by service name, which CreerServicesBaseUtilisateurs later walks, so a service must be
 * registered before that call to be created by it. Notifications are queued on the base and run
 * after validation.
 */
#include "service/base/ServiceBaseUtilisateurs.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "database/ActionsApresValidation.h"
#include "database/NotificationBaseUtilisateurs.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/base/ServiceBase.h"
#include "service/base/ServiceDeclareXiCorps.h"

namespace tessaron {

// Generates the template's member functions for the users base in this unit, so that units seeing
// only their declarations can link to them.
template class TServiceDeclareDe<TAppelDeclareUTI, TServiceBaseUtilisateurs>;

// The base given at construction wins; otherwise the loaded one is looked up at each call, so it
// may differ from one call to the next. The result is never null.
TBaseXiUTI* TServiceBaseUtilisateurs::BaseUTI() const {
  TBaseXiUTI* LBase = FBaseUTI ? FBaseUTI : GetBaseUtilisateurs();
  if (!LBase) throw Exception(Charger(RS_BaseUtilisateursAbsente));
  return LBase;
}

TServiceDeclareUTI::TServiceDeclareUTI(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase,
                                       const TDeclarationServiceUTI& ADeclaration)
    : TServiceDeclareDe(ADeclaration, ABase, KTypesDeClientBaseUtilisateurs, AListe, ABase) {}

void LeverOperationDeclareeUTI(const char16_t* AInterface) {
  throw EInvalidOperation(u"Opération déclarée appelée hors du service : " + UString(AInterface));
}

// This and the next four are plain functions so that a static declaration, which has no base of
// its own, can name its table by address and have it resolved for whichever base is passed.
TXiClientServeur_* TableServeursDonnees(TBaseXiUTI* ABase) {
  return ABase->ServeursDonnees();
}

TXiClientServeur_* TableServeursSecondaires(TBaseXiUTI* ABase) {
  return ABase->ServeursSecondaires();
}

TXiClientServeur_* TableUtilisateurs(TBaseXiUTI* ABase) {
  return ABase->Utilisateurs();
}

TXiClientServeur_* TableGroupesUtilisateurs(TBaseXiUTI* ABase) {
  return ABase->Groupes();
}

TXiClientServeur_* TableAffectationsUtilisateurs(TBaseXiUTI* ABase) {
  return ABase->Affectations();
}

TypeGenreModifBU GenreModifBU(TypeChangementDeclare AChangement) {
  switch (AChangement) {
    case TypeChangementDeclare::Creation:
      return GM_Creation;
    case TypeChangementDeclare::Modification:
      return GM_Modification;
    case TypeChangementDeclare::Suppression:
      break;
  }
  // Deletion leaves the switch to end here, which also gives a value outside the enumeration a
  // defined result.
  return GM_Suppression;
}

// Each change is told once the transaction that made it commits: never
// after a rollback, nor in a simulation.
template <class TTable, class FTable>
void NotifierApresValidation(TBaseXiUTI* ABase, TypeChangementDeclare AChangement, uint32_t AIdent,
                             void (*ANotifier)(TypeGenreModifBU, uint32_t, TTable*),
                             FTable ATable) {
  const TypeGenreModifBU LGenre = GenreModifBU(AChangement);
  // Everything is captured by value because the action may run after this function has returned,
  // when references to its parameters would dangle. ABase is copied as a pointer only, so the base
  // must still exist then; its table is fetched when the action runs.
  AjouterActionApresValidation(ABase, [ABase, LGenre, AIdent, ANotifier, ATable] {
    ANotifier(LGenre, AIdent, (ABase->*ATable)());
  });
}

void NotifierServeursDonnees(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                             uint32_t AIdent) {
  // TTable is deduced from the notifier and FTable from the accessor, so pairing a notifier with a
  // table it cannot take fails to compile.
  NotifierApresValidation(ABase, AChangement, AIdent, &NotifierChangementServeursDonnees,
                          &TBaseXiUTI::ServeursDonnees);
}

void NotifierServeursSecondaires(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                 uint32_t AIdent) {
  NotifierApresValidation(ABase, AChangement, AIdent, &NotifierChangementServeursSecondaires,
                          &TBaseXiUTI::ServeursSecondaires);
}

void NotifierUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement, uint32_t AIdent) {
  NotifierApresValidation(ABase, AChangement, AIdent, &NotifierChangementUtilisateurs,
                          &TBaseXiUTI::Utilisateurs);
}

void NotifierGroupesUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                 uint32_t AIdent) {
  NotifierApresValidation(ABase, AChangement, AIdent, &NotifierChangementGroupesUtilisateurs,
                          &TBaseXiUTI::Groupes);
}

void NotifierAffectationsUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                      uint32_t AIdent) {
  NotifierApresValidation(ABase, AChangement, AIdent, &NotifierChangementAffectationsUtilisateurs,
                          &TBaseXiUTI::Affectations);
}

// Without a connected-user manager the session counts as the supervisor's, so
// ControlerSessionSuperviseur lets it through.
bool SessionSuperviseur() {
  const IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return !g || g->EstSuperUtilisateur();
}

// 0 is returned when there is no connected-user manager, the very case SessionSuperviseur accepts.
uint32_t ArticleUtilisateurConnecte() {
  const IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetNumeroUtilisateurConnecte() : 0;
}

void ControlerSessionSuperviseur(TCustomXi* ATable) {
  if (!SessionSuperviseur()) TServiceBase::LeverArticleParDefaut(ATable);
}

namespace {

// Each registration function sets one of the two pointers and leaves the other null.
// CreerServiceInscritUTI relies on it: when Creation is null it calls Declaration without testing
// it.
struct TServiceInscritUTI {
  TypeCreationServiceBaseUtilisateurs Creation = nullptr;
  const TDeclarationServiceUTI& (*Declaration)() = nullptr;
};

// The map is built at the first call, so a registration made during another unit's static
// initialisation finds it ready whatever the order of the units.
std::map<UString, TServiceInscritUTI>& ServicesInscritsUTI() {
  static std::map<UString, TServiceInscritUTI> LInscrits;
  return LInscrits;
}

void CreerServiceInscritUTI(const TServiceInscritUTI& AService,
                            TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase) {
  if (AService.Creation)
    AService.Creation(AListe, ABase);
  else
    Nouveau<TServiceDeclareUTI>(AListe, ABase, AService.Declaration());
}

}  // namespace

bool InscrireServiceBaseUtilisateurs(const char16_t* ANom,
                                     TypeCreationServiceBaseUtilisateurs ACreation) {
  // try_emplace keeps the first entry: a second registration under the same name changes nothing,
  // and true is returned all the same.
  ServicesInscritsUTI().try_emplace(UString(ANom), TServiceInscritUTI{ACreation, nullptr});
  return true;
}

// ADeclaration must return the same lasting object at each call: its address is handed on here,
// and it is called again for the name and at each creation.
bool InscrireServiceDeclareUTI(const TDeclarationServiceUTI& (*ADeclaration)()) {
  // A registered declaration lives unchanged: checked once for all the bases.
  DeclarationDurable(&ADeclaration());
  ServicesInscritsUTI().try_emplace(ADeclaration().Nom, TServiceInscritUTI{nullptr, ADeclaration});
  return true;
}

void CreerServicesBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase) {
  const auto& LInscrits = ServicesInscritsUTI();
  // Services named in the fixed order come first, in that order; a name that nobody registered is
  // skipped.
  for (const TypeServiceBaseUtilisateurs& s : KOrdreServicesBaseUtilisateurs)
    if (const auto it = LInscrits.find(UString(s.Classe)); it != LInscrits.end())
      CreerServiceInscritUTI(it->second, AListe, ABase);
  // The registered services absent from the fixed order follow, sorted by name as the map keeps
  // them. With an order of B, A and a register holding A, B, C, D, creation runs B, A, C, D.
  for (const auto& i : LInscrits)
    if (std::none_of(std::begin(KOrdreServicesBaseUtilisateurs),
                     std::end(KOrdreServicesBaseUtilisateurs),
                     [&](const TypeServiceBaseUtilisateurs& s) { return i.first == s.Classe; }))
      CreerServiceInscritUTI(i.second, AListe, ABase);
}

}  // namespace tessaron
