/*
 * Maintains two kinds of record in a school base: the details of replacement requests, and the
 * days on which a resource was last modified, week by week. Marking a course fans out to its
 * resources, and each resource mark either re-dates an existing record or creates one. While
 * buffering is on, marks are gathered instead in a manager object attached to the base, then
 * replayed through the same marking method on release. Callers must pair BufferiserModifRessource
 * with LibererBufferModifRessource and carry the flag from one to the other. The array operations
 * run the matching single-record method on each number through ExecuterSurTableau.
 */
#include "school/courses/ImplServiceSco_ModificationRessource.h"

#include <cmath>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace {

// Today's date, without time of day.
TDateTime Aujourdhui() {
  // The whole part of the value is the day and the fraction is the time, so 45000.75 becomes
  // 45000.
  return TDateTime(std::floor(AujourdhuiModele().Valeur));
}

// Only ADate is rounded down, so AJour must already be a whole day: 45000.75 against 45000 is
// true, but an AJour of 45000.75 would match nothing.
bool EstJour(TDateTime ADate, TDateTime AJour) {
  return std::floor(ADate.Valeur) == AJour.Valeur;
}

}  // namespace

// --- TServiceInfosDemandeRemplacement

TServiceInfosDemandeRemplacement::TServiceInfosDemandeRemplacement(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceInfosDemandeRemplacement::DeclarerProxies() {
  // The lambda captures this copy of the pointer and not the service itself, so it does not depend
  // on the service object.
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceInfosDemandeRemplacement::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* LDemandes = B->XiInfosDemandeRemplacement();
        // Methods and parameters are named by text, which the compiler cannot check against the
        // interface. Renaming a parameter there means changing the matching string here.
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroAnnulation",
                                           B->XiAnnulationCours());
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroProfesseur", B->XiProfesseur());
        for (const char16_t* m :
             {u"Creer", u"ModifierLettreEnvoyee", u"ModifierLettreEnvoyeeTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroLettreEnvoyee", B->XiLettreEnvoyee());
        for (const char16_t* m :
             {u"CreerSurModele", u"ModifierSurModele", u"ModifierSinonCreerSurModele"})
          DeclarerSerialisateurArticle(i, m, u"AInfosDemandeRemplacement", LDemandes);
        for (const char16_t* m : {u"Creer", u"CreerSurModele"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCree", LDemandes);
        for (const char16_t* m :
             {u"ModifierSurModele", u"ModifierSinonCreerSurModele", u"ModifierEstProfesseurExclu",
              u"ModifierLettreEnvoyee", u"Supprimer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroInfosDemandeRemplacement", LDemandes);
        DeclarerSerialisateurNumeroArticle(i, u"ModifierSinonCreerSurModele",
                                           u"ANumeroInfosDemandeRemplacementCree", LDemandes);
        for (const char16_t* m : {u"ModifierLettreEnvoyeeTableau", u"SupprimerTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauInfosDemandesRemplacement.Elements",
                                             LDemandes);
      }));
}

void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation,
                                             uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) {
  TXiInfosDemandeRemplacement* t = FBase->XiInfosDemandeRemplacement();
  TypeInfosDemandeRemplacement r;
  // Defaults go in first, so that the fields not assigned below hold a defined value; called
  // later, it could overwrite the caller's values.
  t->ValeursParDefaut(r);
  r.NumeroAnnulation = ANumeroAnnulation;
  r.SemaineRemplacement = ASemaineRemplacement;
  r.NumeroProfesseur = ANumeroProfesseur;
  r.EstProfesseurExclu = AEstProfesseurExclu;
  r.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  ANumeroCree = t->CreerArticle(r);
}

void TServiceInfosDemandeRemplacement::CreerSurModele(TypeInfosDemandeRemplacement& AInfos,
                                                      uint32_t& ANumeroCree) {
  // Unlike Creer, no defaults are laid down: the caller's record goes to the table as it was
  // filled.
  ANumeroCree = FBase->XiInfosDemandeRemplacement()->CreerArticle(AInfos);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(uint32_t ANumero,
                                                         TypeInfosDemandeRemplacement& AInfos) {
  TXiInfosDemandeRemplacement* t = FBase->XiInfosDemandeRemplacement();
  TypeInfosDemandeRemplacement LStocke;
  t->LireExistant(ANumero, LStocke);
  TypeInfosDemandeRemplacement r = AInfos;
  // The stored Ident wins over the one in the model, so a model filled from elsewhere cannot
  // change the record's identity. The work is done on a copy, which leaves the caller's AInfos as
  // it was.
  r.Ident = LStocke.Ident;
  t->Modifier(ANumero, r);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumero, TypeInfosDemandeRemplacement& AInfos, uint32_t& ANumeroCree) {
  // Zero or a number no longer in the table leads to a creation. ANumeroCree is set either way:
  // with 12 present it comes back as 12, otherwise it is the new record's number.
  if (ANumero && FBase->XiInfosDemandeRemplacement()->ArticleExiste(ANumero)) {
    ModifierSurModele(ANumero, AInfos);
    ANumeroCree = ANumero;
  } else {
    CreerSurModele(AInfos, ANumeroCree);
  }
}

void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(uint32_t ANumero,
                                                                  bool AEstProfesseurExclu) {
  TXiInfosDemandeRemplacement* t = FBase->XiInfosDemandeRemplacement();
  // Runs before anything is read or written. Its result is not tested, so it can stop the change
  // only by throwing.
  ControlerArticleModifiable(t, ANumero);
  TypeInfosDemandeRemplacement r;
  // The full record is read and written back with one field changed, so the other fields keep
  // their stored values.
  t->LireExistant(ANumero, r);
  r.EstProfesseurExclu = AEstProfesseurExclu;
  t->Modifier(ANumero, r);
}

void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(uint32_t ANumero,
                                                             uint32_t ANumeroLettreEnvoyee) {
  TXiInfosDemandeRemplacement* t = FBase->XiInfosDemandeRemplacement();
  ControlerArticleModifiable(t, ANumero);
  TypeInfosDemandeRemplacement r;
  t->LireExistant(ANumero, r);
  r.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  t->Modifier(ANumero, r);
}

IPtr<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroLettreEnvoyee,
    const TypeOptionOperationTableau& AOption) {
  // Each number goes through ModifierLettreEnvoyee and so gets the same check as a single change.
  // The lambda refers to this call's parameters and must not outlive it.
  return ExecuterSurTableau(CreerResultatModificationTableauPartielle(0),
                            FBase->XiInfosDemandeRemplacement(), ATableau, AOption,
                            [&](uint32_t n) { ModifierLettreEnvoyee(n, ANumeroLettreEnvoyee); });
}

void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumero) {
  TXiInfosDemandeRemplacement* t = FBase->XiInfosDemandeRemplacement();
  // Deletion has its own check, distinct from the one for changes, and it must come before the
  // record is removed.
  ControlerArticleSupprimable(t, ANumero);
  t->Supprimer(ANumero);
}

IPtr<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    std::span<const uint32_t> ATableau, const TypeOptionOperationTableau& AOption) {
  // Going through Supprimer keeps the deletion check in force for each element.
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                            FBase->XiInfosDemandeRemplacement(), ATableau, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

// --- TGestionModificationRessource

TGestionModificationRessource::TGestionModificationRessource(TBaseXi* ABase)
    : TObjetInterfacable(false), FBase(ABase) {}

// Attaches the object to the base under its class, which is the key
// GetGestionModificationRessource looks it up by. Without a base nothing is attached, and that
// lookup cannot find the object.
void TGestionModificationRessource::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

TGestionModificationRessource::~TGestionModificationRessource() = default;

// Adds the weeks to the dictionary of each requested kind, provided that dictionary is open. No
// date is stored with them: the day written in the end is that of the release, not that of the
// mark.
void TGestionModificationRessource::DoBufferiser(
    const TypeGenreRessourceEx& AGenreRessourceEx, uint32_t ANumeroRessource,
    const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
  for (TypeGenreModificationRessource g : {gmrKiv, gmrKivActualise})
    if (AGenresModification.Contient(g) && FBufferModif[g])
      FBufferModif[g]->Ajouter(AGenreRessourceEx, ANumeroRessource, ADomaine);
}

// Allows nested use. The outer caller gets false and opens the buffers; an inner caller gets true
// and changes nothing. Each must hand its own flag back on release, so that the inner one returns
// at once and the outer one does the replay.
void TGestionModificationRessource::BufferiserModifRessource(bool& ABufferDejaEnCours) {
  ABufferDejaEnCours = EstModeBufferise();
  if (ABufferDejaEnCours) return;
  for (auto& d : FBufferModif) d = std::make_unique<TDomaineParRessourceEx>();
}

void TGestionModificationRessource::LibererBufferModifRessource(
    bool ABufferDejaEnCours, TServiceModificationRessource& AService) {
  if (ABufferDejaEnCours) return;
  // The cast is unchecked, so a base given to this manager must really be a TBaseXiSco when the
  // buffers are released.
  auto* LBase = static_cast<TBaseXiSco*>(FBase);
  for (TypeGenreModificationRessource g : {gmrKiv, gmrKivActualise}) {
    // Moving the dictionary out empties the slot before the replay starts, so DoBufferiser cannot
    // add to the dictionary being walked.
    std::unique_ptr<TDomaineParRessourceEx> LDictionnaire = std::move(FBufferModif[g]);
    // The slots are filled together on opening, so an empty one means there is nothing to replay.
    if (!LDictionnaire) break;
    for (const auto& [r, d] : *LDictionnaire) {
      // A resource deleted meanwhile is skipped; the kinds without a table
      // take any number.
      TXiClientServeur_* LTable = LBase ? LBase->GetTableDeGenreRessourceEx(r.Genre) : nullptr;
      if (LTable && !LTable->ArticleExiste(r.Numero)) continue;
      // Each dictionary holds the weeks of one kind, so the replay names that kind alone; naming
      // both would date weeks that were marked for the other.
      TypeGenresModificationRessource LGenre;
      LGenre.Inclure(g);
      AService.MarquerModifieeALaDateRessourceDuGenre(r.Genre, r.Numero, LGenre, d);
    }
  }
}

// Gives null for a null base, and callers also test the result because the manager is created only
// when buffering is first asked for.
TGestionModificationRessource* GetGestionModificationRessource(const TBaseXi* ABase) {
  if (!ABase) return nullptr;
  return static_cast<TGestionModificationRessource*>(
      ABase->GetObjetDeClasse(TGestionModificationRessource::ClasseStatique()));
}

// --- TServiceModificationRessource

TServiceModificationRessource::TServiceModificationRessource(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceModificationRessource::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceModificationRessource::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* LModifications = B->XiModificationRessource();
        DeclarerSerialisateurArticle(i, u"CreerSurModele", u"AModificationRessource",
                                     LModifications);
        for (const char16_t* m : {u"CreerSurModele", u"Creer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCree", LModifications);
        for (const char16_t* m : {u"ModifierDatesModification", u"Supprimer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroModificationRessource", LModifications);
        for (const char16_t* m : {u"ModifierDatesModificationTableau", u"SupprimerTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauModificationsRessource.Elements",
                                             LModifications);
        // The tables are listed in the order of the enumeration, from ProfesseurEx up to and
        // including InvalideEx. The resource number is declared together with the kind parameter
        // because the kind decides which table it belongs to.
        std::vector<TXiClientServeur_*> LTables;
        for (int g = ProfesseurEx; g <= InvalideEx; ++g)
          LTables.push_back(B->GetTableDeGenreRessourceEx(static_cast<TypeGenreRessourceEx>(g)));
        for (const char16_t* m : {u"Creer", u"MarquerModifieeALaDateRessourceDuGenre"})
          DeclarerSerialisateurNumeroEtGenreArticle(i, m, u"ANumeroRessource", InvalideEx, LTables,
                                                    u"AGenreRessourceEx");
        DeclarerSerialisateurNumeroArticle(i, u"MarquerModifieeALaDateRessourcesDeCours",
                                           u"ANumeroCours", B->XiCours());
      }));
}

void TServiceModificationRessource::CreerSurModele(TypeModificationRessource& AModification,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = FBase->XiModificationRessource()->CreerArticle(AModification);
}

void TServiceModificationRessource::Creer(const TypeGenreRessourceEx& AGenreRessourceEx,
                                          uint32_t ANumeroRessource,
                                          const TypeGenreModificationRessource& AGenreModification,
                                          const TypeDomaine& ADomaineTraitement,
                                          uint32_t& ANumeroCree) {
  TXiModificationRessource* t = FBase->XiModificationRessource();
  TypeModificationRessource r;
  t->ValeursParDefaut(r);
  r.GenreRessourceEx = AGenreRessourceEx;
  r.NumeroRessource = ANumeroRessource;
  r.GenreModification = AGenreModification;
  // Read once before the loop, so the weeks of one record share the same day even if midnight
  // passes meanwhile.
  const TDateTime LAujourdhui = Aujourdhui();
  // Slot k stands for week k + 1, and a week outside the domain gets 0. For weeks 2 and 3, slots 1
  // and 2 receive today and the others stay at 0.
  for (size_t k = 0; k < r.DatesModification.size(); ++k)
    r.DatesModification[k] =
        ADomaineTraitement.Contient(static_cast<int32_t>(k) + 1) ? LAujourdhui : TDateTime(0);
  ANumeroCree = t->CreerArticle(r);
}

// Re-dates the weeks of the domain and leaves the others alone, writing only if some day really
// changes. If week 3 already holds 45000 and ADate is 45000, nothing is written; with 44999
// stored, the record is saved. ADate must carry no time of day, as EstJour compares it unrounded.
void TServiceModificationRessource::Dater(uint32_t ANumero, const TypeDomaine& ADomaine,
                                          TDateTime ADate) {
  TXiModificationRessource* t = FBase->XiModificationRessource();
  TypeModificationRessource r;
  t->LireExistant(ANumero, r);
  bool LModifie = false;
  for (size_t k = 0; k < r.DatesModification.size(); ++k) {
    if (!ADomaine.Contient(static_cast<int32_t>(k) + 1)) continue;
    // The comparison has to come before the assignment below, which would otherwise make the two
    // days equal each time.
    LModifie = LModifie || !EstJour(r.DatesModification[k], ADate);
    r.DatesModification[k] = ADate;
  }
  if (LModifie) t->Modifier(ANumero, r);
}

void TServiceModificationRessource::ModifierDatesModification(
    uint32_t ANumero, const TypeDomaine& ADomaineTraitement) {
  Dater(ANumero, ADomaineTraitement, Aujourdhui());
}

IPtr<IResultat> TServiceModificationRessource::ModifierDatesModificationTableau(
    std::span<const uint32_t> ATableau, const TypeDomaine& ADomaineTraitement,
    const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatModificationTableauPartielle(0),
                            FBase->XiModificationRessource(), ATableau, AOption,
                            [&](uint32_t n) { ModifierDatesModification(n, ADomaineTraitement); });
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceDuGenre(
    const TypeGenreRessourceEx& AGenreRessourceEx, uint32_t ANumeroRessource,
    const TypeGenresModificationRessource& AGenresModification, const TypeDomaine& ADomaine) {
  // With buffering on, the mark only joins the buffer and the table is not touched. The release
  // calls this same method again to do the real dating.
  if (TGestionModificationRessource* g = GetGestionModificationRessource(FBase);
      g && g->EstModeBufferise()) {
    g->DoBufferiser(AGenreRessourceEx, ANumeroRessource, AGenresModification, ADomaine);
    return;
  }
  TXiModificationRessource* t = FBase->XiModificationRessource();
  const TDateTime LAujourdhui = Aujourdhui();
  for (TypeGenreModificationRessource k : {gmrKiv, gmrKivActualise}) {
    if (!AGenresModification.Contient(k)) continue;
    // A search result of 0 means no record for this resource and kind. Looking first lets repeated
    // marks re-date the record found instead of adding another.
    if (uint32_t n = t->ChercherModification(AGenreRessourceEx, ANumeroRessource, k)) {
      Dater(n, ADomaine, LAujourdhui);
    } else {
      // Creer must return the new number somewhere, but marking has no use for it.
      uint32_t LCree = 0;
      Creer(AGenreRessourceEx, ANumeroRessource, k, ADomaine, LCree);
    }
  }
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCours(
    uint32_t ANumeroCours, const TypeGenresModificationRessource& AGenresModification,
    const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCours(ANumeroCours)) {
    const TypeRelationCoursRessource* r = t->TrouverArticle(n);
    if (!r) continue;
    // Keeps the weeks common to the relation and the request: a resource on the course in weeks 1
    // to 10, with a request for 8 to 12, is marked for 8 to 10.
    const TypeDomaine LDomaine = r->DomaineRelation * ADomaine;
    // Without this, a resource not yet recorded would get a record whose dates are all 0.
    if (LDomaine.EstVide()) continue;
    MarquerModifieeALaDateRessourceDuGenre(
        TXiModificationRessource::GenreRessourceEx(r->GenreRessource), r->NumeroRessource,
        AGenresModification, LDomaine);
  }
}

void TServiceModificationRessource::Supprimer(uint32_t ANumero) {
  TXiModificationRessource* t = FBase->XiModificationRessource();
  // Only existence is checked before deleting, unlike the replacement requests, which go through
  // ControlerArticleSupprimable.
  TCustomXi::VerifierArticleExiste(t, ANumero, false);
  t->Supprimer(ANumero);
}

IPtr<IResultat> TServiceModificationRessource::SupprimerTableau(
    std::span<const uint32_t> ATableau, const TypeOptionOperationTableau& AOption) {
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                            FBase->XiModificationRessource(), ATableau, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

void TServiceModificationRessource::BufferiserModifRessource(bool& ABufferDejaEnCours) {
  TGestionModificationRessource* g = GetGestionModificationRessource(FBase);
  // Created on first need. The object attaches itself to the base in AfterConstruction, so later
  // calls find the same one and the buffers are shared by the services of that base.
  if (!g) g = CreerNonCompte<TGestionModificationRessource>(FBase);
  g->BufferiserModifRessource(ABufferDejaEnCours);
}

void TServiceModificationRessource::LibererBufferModifRessource(bool ABufferDejaEnCours) {
  // Passes this service along so that the replay goes through its own marking method. With no
  // manager, buffering was never opened and there is nothing to release.
  if (TGestionModificationRessource* g = GetGestionModificationRessource(FBase))
    g->LibererBufferModifRessource(ABufferDejaEnCours, *this);
}

bool TServiceModificationRessource::EstModeBufferise() const {
  const TGestionModificationRessource* g = GetGestionModificationRessource(FBase);
  // A base without a manager counts as not buffering, and asking does not create one.
  return g && g->EstModeBufferise();
}

TS_INSCRIRE_SERVICE(TServiceInfosDemandeRemplacement);
TS_INSCRIRE_SERVICE(TServiceModificationRessource);

}  // namespace tessaron
