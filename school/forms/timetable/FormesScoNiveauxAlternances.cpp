/*
 * Describes nine stored tables of the timetable settings to the storage layer and supplies the
 * predefined records that seven of them start with. A declaration function ties a table name to
 * the form that converts its records, to the forms for older file versions where there are some,
 * and to a creator. A creator walks a fixed list and looks for each record by its origin. Where
 * the record is missing, it asks a service of the base to make it, unless it was told to search
 * only. The forms add to the generic conversion what it cannot do alone, such as range checks and
 * references whose table depends on the record. The last function gathers these declarations with
 * those of the absences and calendars, in an order that matters for reading.
 */
#include "school/forms/timetable/FormesScoNiveauxAlternances.h"

#include <functional>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/timetable/FormesScoMatieresProfesseurs.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_CreationMetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_CreationNiveau.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteAffectation.h"
#include "school/interfaces/structure/ServiceSco_ModaliteService.h"
#include "school/interfaces/structure/ServiceSco_NatureSupport.h"
#include "school/interfaces/timetable/ServiceSco_MotifAbsenceRessource.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// Replaces the country's own wording when TNetMetaMatiereAvant2400 recognises the not-designated
// meta-subject, so the label in memory no longer depends on the file.
TS_RESOURCESTRING(RS_MetaMatiereNonDesignee, u"Non désignée");
TS_RESOURCESTRING(RS_StatutMotifHorsLimites, u"StatutMotif hors limites : %d");
// The level labels serve twice: as the text to search for when no level has the origin, and as the
// label of a level that gets created. Changing one therefore also changes which existing user
// levels are taken over.
TS_RESOURCESTRING(RS_Niveau6EME, u"6EME");
TS_RESOURCESTRING(RS_Niveau5EME, u"5EME");
TS_RESOURCESTRING(RS_Niveau4EME, u"4EME");
TS_RESOURCESTRING(RS_Niveau3EME, u"3EME");
TS_RESOURCESTRING(RS_Niveau2NDE, u"2NDE");
TS_RESOURCESTRING(RS_Niveau1ERE, u"1ERE");
TS_RESOURCESTRING(RS_NiveauTERMINALE, u"TERMINALE");
TS_RESOURCESTRING(RS_NiveauCAP1, u"CAP1");
TS_RESOURCESTRING(RS_NiveauCAP2, u"CAP2");
TS_RESOURCESTRING(RS_MotifMaladie, u"Maladie");
TS_RESOURCESTRING(RS_MotifGardeEnfant, u"Garde d'enfant");
TS_RESOURCESTRING(RS_MotifEvenementFamilial, u"Evènement familial");
TS_RESOURCESTRING(RS_MotifConvenancePersonnelle, u"Convenance personnelle");
TS_RESOURCESTRING(RS_MotifExamens, u"Examens");
TS_RESOURCESTRING(RS_MotifAutres, u"Autres");
TS_RESOURCESTRING(RS_MotifFormationEtConcours, u"Formations et concours");
TS_RESOURCESTRING(RS_MotifSyndicat, u"Syndicat");
TS_RESOURCESTRING(RS_MotifFonctionsElectives, u"Fonctions électives");
TS_RESOURCESTRING(RS_MotifReunionsInternes, u"Réunions internes");
TS_RESOURCESTRING(RS_MotifSortiePedagogique, u"Sortie pédagogique");
TS_RESOURCESTRING(RS_MotifActiviteSportive, u"Activité sportive");
TS_RESOURCESTRING(RS_MotifActiviteCulturelle, u"Activité culturelle");
TS_RESOURCESTRING(RS_MotifMetierama, u"Métiérama");
TS_RESOURCESTRING(RS_MotifStage, u"Stage");

IPtr<IServiceModalite> GetServiceModalite(const TBaseXi* ABase) {
  return Service<IServiceModalite>(ABase);
}
// This getter and those for the service modalities and post natures are passed by address as
// template arguments of TGestionnaireReferencePoste, which is why they share one signature.
IPtr<IServiceModaliteAffectation> GetServiceModaliteAffectation(const TBaseXi* ABase) {
  return Service<IServiceModaliteAffectation>(ABase);
}
IPtr<IServiceModaliteService> GetServiceModaliteService(const TBaseXi* ABase) {
  return Service<IServiceModaliteService>(ABase);
}
IPtr<IServiceNatureSupport> GetServiceNatureSupport(const TBaseXi* ABase) {
  return Service<IServiceNatureSupport>(ABase);
}
IPtr<IServiceMotifAbsenceRessource> GetServiceMotifAbsenceRessource(const TBaseXi* ABase) {
  return Service<IServiceMotifAbsenceRessource>(ABase);
}

// Takes a uint32_t because the layouts store the origin in one byte or in four. Traced: 3 stays 3,
// 9 becomes OCN_Util_NonDesigne, 0 and 10 become OCN_Utilisateur.
TypeOrigineCreationNiveau OrigineNiveauAncien(uint32_t AOrigine) {
  // The cast keeps the number, so the values 1 to 8 must mean the same level in the old numbering
  // and in the current enumeration.
  if (AOrigine >= 1 && AOrigine <= 8) return static_cast<TypeOrigineCreationNiveau>(AOrigine);
  // Needs its own case because 9 has another meaning today: the level creator pairs origin 9 with
  // the label RS_NiveauCAP1.
  if (AOrigine == 9) return OCN_Util_NonDesigne;
  return OCN_Utilisateur;
}

namespace {

const TypeVersion KV20MN{20, 0, 0, 0};
const TypeVersion KV16MN{16, 0, 0, 0};
const TypeVersion KV12MN{12, 0, 0, 0};

// The find-or-create of a predefined article by its origin: by origin, then
// a user's article of that label, else created (when allowed). The article
// found by its label or created takes the origin: with AToujoursReprendre
// even when the creator only looks up. Failures are traced, never raised.
template <class T, class TOrigine>
uint32_t ChercherOuCreerParOrigine(TXiClientServeur<T>* ATable, TOrigine AOrigine,
                                   const UString& ALibelle, bool ARechercheSeule,
                                   bool AToujoursReprendre,
                                   const std::function<uint32_t()>& ACreer) {
  // Without a table there is nothing to search and nothing is created; 0 stands for no article
  // here and in the callers.
  if (!ATable) return 0;
  // First user article with the wanted label. It is only a candidate: the scan goes on, since an
  // article further down may have the origin and wins. With a user's "6EME" at rank 1 and the
  // article of the origin at rank 2, the second is returned and the first stays untouched.
  uint32_t LParLibelle = 0;
  T r;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    // Ranks run from 1 to NbArticles; the number behind a rank is what gets read, returned and
    // stored elsewhere, so the two must not be mixed.
    const uint32_t n = ATable->NumeroDeRang(i);
    if (!ATable->Lire(n, r)) continue;
    // An article that has the origin is returned as it stands, so a label that the user changed is
    // kept.
    if (r.OrigineCreation == AOrigine) return n;
    // TOrigine{} is the value 0, the origin looked for in a user's article. An article of another
    // predefined origin is not taken over, even when its label is the same.
    if (LParLibelle == 0 && r.OrigineCreation == TOrigine{} && r.Libelle == ALibelle)
      LParLibelle = n;
  }
  uint32_t n = LParLibelle;
  try {
    // The callback runs only when both searches failed and creation is allowed. An empty callback
    // counts as no creation.
    if (n == 0 && !ARechercheSeule && ACreer) n = ACreer();
    // The article is read again because r still holds the last one scanned, not necessarily n.
    // Writing r without this reading would put another article's fields into n.
    if (n != 0 && (AToujoursReprendre || !ARechercheSeule) && ATable->Lire(n, r)) {
      r.OrigineCreation = AOrigine;
      ATable->Modifier(n, r);
    }
  } catch (...) {
    // If the creation raises, n is still 0 and the caller sees no article. If the writing of the
    // origin raises, n is already set and is returned all the same. In both cases the caller's
    // loop goes on with the next predefined article.
    TracerEchecArticleInitial(ATable, static_cast<int64_t>(AOrigine),
                              MessageDe(std::current_exception(), u"?"));
  }
  return n;
}

// --- METAMATIERE

class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Passes true for AToujoursReprendre: a user's meta-subject with a predefined label takes the
  // origin even during a search without creation. Such a search can therefore modify the table.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMetaMatiere* t = FBaseXiSco->XiMetaMatiere();
    for (const TMetaMatierePredefinie& p : KMetaMatieresPredefinies) {
      const UString LLibelle = Charger(*p.Libelle);
      // The lambda captures by reference, which holds because the helper calls it before returning
      // and keeps no copy of it.
      ChercherOuCreerParOrigine(t, p.Origine, LLibelle, ARechercheSeule, true, [&]() -> uint32_t {
        // The pillar is looked up inside the callback, so its table is scanned only for a
        // meta-subject that is really created. A code that matches no pillar gives 0, which is
        // passed on to the service.
        const uint32_t LPilier = PilierDeCode(p.CodePilier);
        uint32_t n = 0;
        // Without a service n stays 0: the meta-subject is left out, with no trace since nothing
        // was raised.
        if (auto s = Service<IServiceCreationMetaMatiere>(FBaseXiSco))
          s->Creer(LLibelle, Charger(*p.LibelleLong), LPilier, n);
        return n;
      });
    }
  }

 private:
  // Turns the pillar code of the predefined list into the number of the first pillar with exactly
  // that code, or 0 when the table is missing or has no such code.
  uint32_t PilierDeCode(const char16_t* ACode) const {
    TXiPilierDeCompetence* t = FBaseXiSco->XiPilierDeCompetence();
    for (int32_t i = 1; t && i <= t->NbArticles(); ++i) {
      const TypePilierDeCompetence* p = t->TrouverArticle(t->NumeroDeRang(i));
      if (p && p->Code == ACode) return t->NumeroDeRang(i);
    }
    return 0;
  }
};

// --- MODALITE

class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The empty modality has a step of its own, apart from the CG modality below. The table receives
  // its number, or 0 when it was neither found nor created, so the setter is called in each case.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    FBaseXiSco->XiModalite()->SetNumeroModaliteVide(
        ChercherOuCreer(OCMod_Vide, UString(), ARechercheSeule));
  }
  // Same path as the empty modality, but with a code loaded from the resources; the label is left
  // empty for both.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    FBaseXiSco->XiModalite()->SetNumeroModaliteCG(
        ChercherOuCreer(OCMod_Pre_CG, Charger(RS_CodeModaliteCG), ARechercheSeule));
  }

 private:
  // By origin only; nothing is repaired.
  uint32_t ChercherOuCreer(TypeOrigineCreationModalite AOrigine, const UString& ACode,
                           bool ARechercheSeule) {
    TXiModalite* t = FBaseXiSco->XiModalite();
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const TypeModalite* r = t->TrouverArticle(t->NumeroDeRang(i));
      if (r && r->OrigineCreation == AOrigine) return t->NumeroDeRang(i);
    }
    // In a search without creation the answer is 0 and the table is left as it was.
    if (ARechercheSeule) return 0;
    uint32_t n = 0;
    try {
      // The origin goes straight to the service, so no second writing is needed afterwards, unlike
      // in ChercherOuCreerParOrigine.
      if (auto s = GetServiceModalite(FBaseXiSco)) s->Creer(0, AOrigine, ACode, UString(), n);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
      // Creer may have filled n before raising. Resetting it keeps the number of a half-made
      // article out of the table's setters.
      n = 0;
    }
    return n;
  }
};

// --- MODALITEAFFECTATION, MODALITESERVICE, NATURESUPPORT: variant B through
// a Creer(ALibelle, out ANumeroCree) service.

template <class TTable, class IService, auto AServiceDe, auto APredefinis, auto ATable>
class TGestionnaireReferencePoste : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // One body for three tables. The template arguments supply the accessor of the table, the getter
  // of the service and the list to walk, so a table of the same shape needs only a new alias. The
  // true passed below lets a user's article of that label take the origin even in a search without
  // creation.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TTable* t = (FBaseXiSco->*ATable)();
    // APredefinis points to a whole array, so dereferencing it keeps its length and the loop needs
    // no separate count.
    for (const auto& p : *APredefinis) {
      const UString LLibelle = Charger(*p.Libelle);
      ChercherOuCreerParOrigine(t, p.Origine, LLibelle, ARechercheSeule, true, [&]() -> uint32_t {
        uint32_t n = 0;
        if (IPtr<IService> s = AServiceDe(FBaseXiSco)) s->Creer(LLibelle, n);
        return n;
      });
    }
  }
};

// MODALITESERVICE's order of creation.
const TModaliteServicePredefini KModalitesServiceOrdre[] = {
    {OCMS_Pre_MiTemps, &RS_LibelleModaliteServiceMiTemps},
    {OCMS_Pre_TempsPlein, &RS_LibelleModaliteServiceTempsPlein},
    {OCMS_Pre_TempsPartage, &RS_LibelleModaliteServiceTempsPartage},
};
// NATURESUPPORT's order of creation.
const TNatureSupportPredefini KNaturesSupportOrdre[] = {
    {OCNS_Pre_CH, &RS_LibelleNatureSupportCH},
    {OCNS_Pre_PEPS, &RS_LibelleNatureSupportPEPS},
    {OCNS_Pre_BMP, &RS_LibelleNatureSupportBMP},
    {OCNS_Pre_SNB, &RS_LibelleNatureSupportSNB},
};

using TGestionnaireArticlesInitiauxModaliteAffectation =
    TGestionnaireReferencePoste<TXiModaliteAffectation, IServiceModaliteAffectation,
                                &GetServiceModaliteAffectation, &KModaliteAffectationPredefinis,
                                &TBaseXiSco::XiModaliteAffectation>;
using TGestionnaireArticlesInitiauxModaliteService =
    TGestionnaireReferencePoste<TXiModaliteService, IServiceModaliteService,
                                &GetServiceModaliteService, &KModalitesServiceOrdre,
                                &TBaseXiSco::XiModaliteService>;
using TGestionnaireArticlesInitiauxNatureSupport =
    TGestionnaireReferencePoste<TXiNatureSupport, IServiceNatureSupport, &GetServiceNatureSupport,
                                &KNaturesSupportOrdre, &TBaseXiSco::XiNatureSupport>;

// --- MOTIFABSENCERESSOURCE

struct TMotifPredefini {
  // Search key of the table: GetLibelle and GetArticlePreExistant both look a motive up by it, so
  // an origin should stay on one row.
  TypeOrigineCreationMotifAbsenceRessource Origine;
  // A pointer to the resource rather than a text, which lets the table be constexpr; the text is
  // loaded when a motive is asked for.
  const TChaineRessource* Libelle;
  TColor Couleur;
  // Status for teachers. Stage is the one row with SMAucun here: it concerns pupils alone.
  TypeStatutMotif Professeur;
  TypeStatutMotif Eleves;  // Groupe, Classe and PartieDivision; Salle has none
};
// The row order is the order of creation in an empty base. The first ten rows give pupils SMAucun,
// the last five give them AbsEleve.
constexpr TMotifPredefini KMotifsPredefinis[] = {
    {OCMAR_Pre_Maladie, &RS_MotifMaladie, 0x0000FFFF, Personnel, SMAucun},
    {OCMAR_Pre_GardeEnfant, &RS_MotifGardeEnfant, 0x000000FF, Personnel, SMAucun},
    {OCMAR_Pre_EvenementFamilial, &RS_MotifEvenementFamilial, 0x00FF8080, Personnel, SMAucun},
    {OCMAR_Pre_ConvenancePersonnel, &RS_MotifConvenancePersonnelle, 0x00FF0000, Personnel, SMAucun},
    {OCMAR_Pre_Examens, &RS_MotifExamens, 0x0040FF00, Personnel, SMAucun},
    {OCMAR_Pre_Autres, &RS_MotifAutres, 0x00FF80FF, Personnel, SMAucun},
    {OCMAR_Pre_FormationEtConcours, &RS_MotifFormationEtConcours, 0x00FFFF00, Administratif,
     SMAucun},
    {OCMAR_Pre_Syndicat, &RS_MotifSyndicat, 0x00808040, Administratif, SMAucun},
    {OCMAR_Pre_FunctionsElectives, &RS_MotifFonctionsElectives, 0x000080FF, Administratif, SMAucun},
    {OCMAR_Pre_ReunionsInternes, &RS_MotifReunionsInternes, 0x00008080, Administratif, SMAucun},
    {OCMAR_Pre_SortiePedagogique, &RS_MotifSortiePedagogique, 0x00800080, Accompagnateur, AbsEleve},
    {OCMAR_Pre_ActiviteSportive, &RS_MotifActiviteSportive, 0x00808000, Accompagnateur, AbsEleve},
    {OCMAR_Pre_ActiviteCulturelle, &RS_MotifActiviteCulturelle, 0x00F0CAA6, Accompagnateur,
     AbsEleve},
    {OCMAR_Pre_Metierama, &RS_MotifMetierama, 0x00000080, Accompagnateur, AbsEleve},
    {OCMAR_Pre_Stage, &RS_MotifStage, 0x00FF00FF, SMAucun, AbsEleve},
};

// Has its own search instead of ChercherOuCreerParOrigine because a motive is created from a whole
// model, with colour and statuses, and because its number must be handed to the table. A motive
// found by its label is designated without being modified.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMotifAbsenceRessource* t = FBaseXiSco->XiMotifAbsenceRessource();
    for (const TMotifPredefini& p : KMotifsPredefinis) {
      // Built even when creation is not allowed, since its label is the one compared in the search
      // below.
      const TypeMotifAbsenceRessource LModele =
          TMotifsAbsenceParDefaut::GetArticlePreExistant(t, p.Origine);
      uint32_t n = 0;
      uint32_t LParLibelle = 0;
      // The loop ends as soon as the origin is found. A match by label does not end it, because an
      // origin further down takes precedence.
      for (int32_t i = 1; i <= t->NbArticles() && n == 0; ++i) {
        const TypeMotifAbsenceRessource* r = t->TrouverArticle(t->NumeroDeRang(i));
        if (!r) continue;
        if (r->OrigineCreation == p.Origine)
          n = t->NumeroDeRang(i);
        else if (LParLibelle == 0 && r->Libelle == LModele.Libelle)
          LParLibelle = t->NumeroDeRang(i);
      }
      if (n == 0) n = LParLibelle;
      if (n == 0 && !ARechercheSeule) {
        try {
          // The service reports the new number through n; without a service n stays 0.
          if (auto s = GetServiceMotifAbsenceRessource(FBaseXiSco)) s->CreerSurModele(LModele, n);
        } catch (...) {
          TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
          // Drops a number that the service may have set before it raised.
          n = 0;
        }
      }
      // Called for each row, found or not. With 0 the table learns that it has no motive for this
      // origin.
      t->SetMotifStandard(p.Origine, n);
    }
  }
};

// --- NIVEAU

const TChaineRessource* const KLibellesNiveaux[] = {
    &RS_Niveau6EME, &RS_Niveau5EME,      &RS_Niveau4EME, &RS_Niveau3EME, &RS_Niveau2NDE,
    &RS_Niveau1ERE, &RS_NiveauTERMINALE, &RS_NiveauULIS, &RS_NiveauCAP1, &RS_NiveauCAP2};

}  // namespace

// Loads the text at each call rather than keeping it, and gives the empty text when no row has the
// origin.
UString TMotifsAbsenceParDefaut::GetLibelle(TypeOrigineCreationMotifAbsenceRessource AFlag) {
  for (const TMotifPredefini& p : KMotifsPredefinis)
    if (p.Origine == AFlag) return Charger(*p.Libelle);
  return {};
}

// The result is a record in memory; nothing is added to the table. Traced for OCMAR_Pre_Stage:
// colour 0x00FF00FF, SMAucun for Professeur and Salle, AbsEleve for Groupe, Classe and
// PartieDivision.
TypeMotifAbsenceRessource TMotifsAbsenceParDefaut::GetArticlePreExistant(
    TXiMotifAbsenceRessource* AXi, TypeOrigineCreationMotifAbsenceRessource AFlag) {
  TypeMotifAbsenceRessource r;
  // Must come first, as the assignments below replace some of these values. Without a table the
  // record keeps the values of its own construction.
  if (AXi) AXi->ValeursParDefaut(r);
  r.OrigineCreation = AFlag;
  r.Libelle = GetLibelle(AFlag);
  // For an origin that has no row, colour and statuses stay at the initial values, and the label
  // set above is empty.
  for (const TMotifPredefini& p : KMotifsPredefinis)
    if (p.Origine == AFlag) {
      r.CouleurMotif = p.Couleur;
      r.StatutMotif[TypeGenreRessource::Professeur] = p.Professeur;
      r.StatutMotif[TypeGenreRessource::Groupe] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::Classe] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::PartieDivision] = p.Eleves;
      r.StatutMotif[TypeGenreRessource::Salle] = SMAucun;
    }
  return r;
}

// Handles each level in two stages: by origin first, where a renaming may follow, then through the
// shared helper by label or creation. The number obtained is designated in the table in each case.
void TGestionnaireArticlesInitiauxNiveau::CreerArticlesInitiaux(bool ARechercheSeule) {
  TXiNiveau* t = FBaseXiSco->XiNiveau();
  // k is at once the origin, the designation and the index plus one in KLibellesNiveaux: k = 9
  // reads entry 8, RS_NiveauCAP1. KNombreNiveauxDesignes must therefore not exceed the ten entries
  // of that array, and their order must follow the enumeration.
  for (int32_t k = 1; k <= KNombreNiveauxDesignes; ++k) {
    const auto LOrigine = static_cast<TypeOrigineCreationNiveau>(k);
    const UString LLibelle = Charger(*KLibellesNiveaux[k - 1]);
    uint32_t LParOrigine = 0;
    // Searched here, although the helper would do it too, because the renaming applies only to a
    // level found by its origin.
    for (int32_t i = 1; i <= t->NbArticles() && LParOrigine == 0; ++i) {
      const TypeNiveau* r = t->TrouverArticle(t->NumeroDeRang(i));
      if (r && r->OrigineCreation == LOrigine) LParOrigine = t->NumeroDeRang(i);
    }
    uint32_t n = LParOrigine;
    if (n != 0) {
      TypeNiveau r;
      // The comparison of labels avoids writing a level that already has the right one. A search
      // without creation leaves the label alone, whatever FRenommer says.
      if (FRenommer && !ARechercheSeule && t->Lire(n, r) && r.Libelle != LLibelle) {
        r.Libelle = LLibelle;
        t->Modifier(n, r);
      }
    } else {
      // The false means that in a search without creation a user's level found by its label is
      // designated but keeps its user origin. When creation is allowed, it takes the origin.
      n = ChercherOuCreerParOrigine(t, LOrigine, LLibelle, ARechercheSeule, false,
                                    [&]() -> uint32_t {
                                      uint32_t c = 0;
                                      if (auto s = Service<IServiceCreationNiveau>(FBaseXiSco))
                                        s->Creer(LLibelle, c);
                                      return c;
                                    });
    }
    // With n = 0 the table is told that this level has no article.
    t->DesignerNiveau(k, n);
  }
}

// --- Forms.

void TNetMetaMatiere::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Pairs the identity in the file with the number in memory and names the table that links them.
  // The field names are plain text that the compiler does not check, so renaming a field means
  // changing them here too.
  r.push_back({.ChampIdent = u"IdentPilierDeCompetence",
               .ChampNumero = u"NumeroPilierDeCompetence",
               .Cible = &TXiPilierDeCompetence::ClasseStatique()});
}

// Runs on the record already converted, so the label tested is the one in m.
void TNetMetaMatiereAvant2400::ApresConversionDepuisNet(const TypeNetMetaMatiere&,
                                                        TypeMetaMatiere& m, IPtr<IErreur>&,
                                                        int32_t) {
  auto* t = dynamic_cast<TXiMetaMatiere*>(GetTable());
  // Stops when the form serves another table, or when the table already has its not-designated
  // meta-subject: a further record with that label then stays ordinary.
  if (!t || t->GetNumeroNonDesignee() != 0) return;
  // The wording searched for is the one of the distribution's country, while the label written
  // below comes from the resources.
  if (EgalAsciiSansCasse(m.Libelle, TexteMatiereNonDesignee(GetPaysDistribution()))) {
    m.Libelle = Charger(RS_MetaMatiereNonDesignee);
    m.OrigineCreation = OCMM_Util_NonDesignee;
  }
}

// Checks the statuses one by one: a value out of range gives an error and SMAucun for its kind of
// resource, and the others are still read.
void TNetMotifAbsenceRessource::ApresConversionDepuisNet(const TypeNetMotifAbsenceRessource& s,
                                                         TypeMotifAbsenceRessource& m,
                                                         IPtr<IErreur>& e, int32_t) {
  for (size_t i = 0; i < s.StatutMotif.size(); ++i) {
    // AbsEleve is the highest status accepted. The test comes before the cast, so no unknown
    // number enters the enumeration.
    if (s.StatutMotif[i] > AbsEleve) {
      ErreurConversionLecture(e, Format(RS_StatutMotifHorsLimites, {int64_t{s.StatutMotif[i]}}));
      m.StatutMotif.Elements[i] = SMAucun;
    } else {
      m.StatutMotif.Elements[i] = static_cast<TypeStatutMotif>(s.StatutMotif[i]);
    }
  }
}

// No check is needed in this direction, since the memory holds values of the enumeration; each one
// is narrowed to the byte of the file.
void TNetMotifAbsenceRessource::ApresConversionVersNet(const TypeMotifAbsenceRessource& m,
                                                       TypeNetMotifAbsenceRessource& s,
                                                       IPtr<IErreur>&, uint32_t, int32_t) {
  for (size_t i = 0; i < s.StatutMotif.size(); ++i) s.StatutMotif[i] = m.StatutMotif.Elements[i];
}

// The resource cannot be a declared reference, because its table depends on the kind stored in the
// same record. The translation is done here instead.
void TNetModificationRessource::ApresConversionDepuisNet(const TypeNetModificationRessource& s,
                                                         TypeModificationRessource& m,
                                                         IPtr<IErreur>& e, int32_t) {
  // The kind is tested before it is used to choose a table. Beyond PartitionEx the record keeps
  // resource 0 and the reading reports an error.
  if (s.GenreRessourceEx > PartitionEx) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessourceEx>(), s.GenreRessourceEx),
      s.IdentRessource, true, GetTable(), e);
}

// Mirror of the reading: the kind in memory chooses the table in which the number is turned into
// an identity, and a kind beyond PartitionEx writes identity 0 with an error.
void TNetModificationRessource::ApresConversionVersNet(const TypeModificationRessource& m,
                                                       TypeNetModificationRessource& s,
                                                       IPtr<IErreur>& e, uint32_t, int32_t) {
  if (m.GenreRessourceEx > PartitionEx) {
    s.IdentRessource = 0;
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource = TraduireNumeroEnIdent(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessourceEx>(), m.GenreRessourceEx),
      m.NumeroRessource, true, GetTable(), e);
}

namespace {

// Gives creators that need just the base one common function shape, so that its address can be put
// in Createur. The creator of the levels has a second argument and uses a lambda instead.
template <class TCreateur>
IPtr<IGestionnaireArticlesInitiaux> CreerMN(TBaseXi* ABase) {
  return Nouveau<TCreateur>(ABase);
}

class TNetModalite : public TNetXiScoType<TypeModalite, TypeNetModalite> {
 public:
  TS_CLASSE(TNetModalite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The one field of a modality that needs translation; its target table has a declaration of its
  // own below.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentModaliteGEP",
                 .ChampNumero = u"NumeroModaliteGEP",
                 .Cible = &TXiModaliteGEP::ClasseStatique()});
  }
};
// Shares its stored record with the service modalities and post natures. The classes stay distinct
// because each converts to its own type in memory.
class TNetModaliteAffectation
    : public TNetXiScoType<TypeModaliteAffectation, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetModaliteAffectation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetModaliteGEP : public TNetXiScoType<TypeModaliteGEP, TypeNetModaliteGEP> {
 public:
  TS_CLASSE(TNetModaliteGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetModaliteService : public TNetXiScoType<TypeModaliteService, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetModaliteService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetNatureSupport : public TNetXiScoType<TypeNatureSupport, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetNatureSupport, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// The declaration is built at the first call and lives until the program ends. The lists keep its
// address, so it must remain a static object.
const TDeclarationTableStockee& DeclarationMetaMatiere() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"METAMATIERE", &TXiMetaMatiere::ClasseStatique(),
                           &ConstruireForme<TNetMetaMatiere>, DepuisProduits(KV20MN, KV16MN, {}));
    // Files below 24 go through the form that recognises the not-designated meta-subject by its
    // label; the record layout is the same.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetMetaMatiereAvant2400>}};
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxMetaMatiere>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModalite() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"MODALITE", &TXiModalite::ClasseStatique(),
                           &ConstruireForme<TNetModalite>, DepuisProduits(KV20MN, {}, KV20MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModalite>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModaliteAffectation() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"MODALITEAFFECTATION", &TXiModaliteAffectation::ClasseStatique(),
                           &ConstruireForme<TNetModaliteAffectation>,
                           DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModaliteAffectation>;
    return r;
  }();
  return d;
}

// Has no Createur, as there are no predefined articles for this table here.
const TDeclarationTableStockee& DeclarationModaliteGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MODALITEGEP", &TXiModaliteGEP::ClasseStatique(),
                    &ConstruireForme<TNetModaliteGEP>, DepuisProduits(KV20MN, {}, KV12MN));
  return d;
}

const TDeclarationTableStockee& DeclarationModaliteService() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"MODALITESERVICE", &TXiModaliteService::ClasseStatique(),
                      &ConstruireForme<TNetModaliteService>, DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModaliteService>;
    return r;
  }();
  return d;
}

// Likewise without a creator: modifications of resources have no predefined records.
const TDeclarationTableStockee& DeclarationModificationRessource() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"MODIFICATIONRESSOURCE", &TXiModificationRessource::ClasseStatique(),
      &ConstruireForme<TNetModificationRessource>, DepuisProduits(KV20MN, {}, KV20MN));
  return d;
}

const TDeclarationTableStockee& DeclarationMotifAbsenceRessource() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"MOTIFABSENCERESSOURCE", &TXiMotifAbsenceRessource::ClasseStatique(),
                      &ConstruireForme<TNetMotifAbsenceRessource>, DepuisProduits(KV20MN, {}, {}));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxMotifAbsenceRessource>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNatureSupport() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"NATURESUPPORT", &TXiNatureSupport::ClasseStatique(),
                           &ConstruireForme<TNetNatureSupport>, DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxNatureSupport>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNiveau() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"NIVEAU", &TXiNiveau::ClasseStatique(), &ConstruireForme<TNetNiveau>,
                           DepuisProduits(KV20MN, {}, {}));
    // Each version is the one from which its form no longer applies, in ascending order. A file of
    // 21.3 is not below 21 but is below 22, so its layout is that of TNetNiveauNebrixAvant22_0_0.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetNiveauNebrixAvant21_0_0>},
                         {TypeVersion{22}, &ConstruireForme<TNetNiveauNebrixAvant22_0_0>},
                         {TypeVersion{24, 0, 5}, &ConstruireForme<TNetNiveauNebrixAvant24_0_5>}};
    // The renaming of the Italian distribution applies to its files below
    // 22; this build's country is fixed.
    r.Createur = [](TBaseXi* ABase) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxNiveau>(
          ABase, GetPaysDistribution() == TypePaysDistribution::ITALIE);
    };
    return r;
  }();
  return d;
}

// Adds pointers to the static declarations, so the list owns nothing and must not free them.
// Calling it builds those that were not built yet.
void AjouterDeclarationsMetaMatiereNiveau(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationMetaMatiere(), &DeclarationModalite(), &DeclarationModaliteAffectation(),
        &DeclarationModaliteGEP(), &DeclarationModaliteService(),
        &DeclarationModificationRessource(), &DeclarationMotifAbsenceRessource(),
        &DeclarationNatureSupport(), &DeclarationNiveau()})
    AListe.push_back(d);
}

// The entry point for the whole group. The absences and calendars are added first, then the tables
// of this half.
void AjouterDeclarationsNiveauxAlternances(TListeDeclarationsTables& AListe) {
  AjouterDeclarationsAbsenceRessourceCalendrier(AListe);
  AjouterDeclarationsMetaMatiereNiveau(AListe);
  // Last: its reading fills the sequence times.
  AListe.push_back(&DeclarationSequenceGrille());
}

}  // namespace tessaron
