// Emptying, purging and finishing the reading of the school base; dates of
// effect adjusted to weeks.
#include <cmath>
#include <exception>
#include <vector>

#include "database/Ressources.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {

namespace {

// A record the purge could not delete, with the reason: to the
// administration journal when one is registered, else to the anomaly
// handler; the purge goes on.
void JournaliserEchecPurgeSco(const TXiClientServeur_& ATable, uint32_t ANumero,
                              const UString& ARaison) {
  const UString LMessage = Format(
      RS_ErreurPurgeArticle, {static_cast<int64_t>(ANumero), UString(ATable.ClassName()), ARaison});
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LMessage);
    return;
  }
  SignalerAnomalie(LMessage);
}

// The whole part of a date, truncated toward zero.
double JourSco(double ADate) {
  return std::trunc(ADate);
}

// The remainder of a whole number of days by 7, truncated toward zero (the
// sign of ADays), as C++ % gives it; kept in double so that no date converts
// outside the range of an integer.
double ResteSemaineSco(double AJours) {
  return std::fmod(AJours, 7.0);
}

}  // namespace

void TBaseXiSco::InitialiserBaseVide() {
  TypeParametresGrilleNouvelleBase LGrille;
  LGrille.InitSelonPays();
  InitialiserParametres(LGrille);
}

void TBaseXiSco::InitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille) {
  FParametresAbsenceEleve->InitialiserValeursParDefaut();
  // The year's defaults are computed on the grid: the grid goes first.
  FParametresGrille->InitialiserDepuisGrille(AGrille);
  FParametresAnnee->InitialiserValeursParDefaut();
  FParametresBrevet->InitialiserValeursParDefaut();
  FParametresCalculateur->InitialiserValeursParDefaut();
  FParametresConfiguration->InitialiserValeursParDefaut();
  FParametresContact->InitialiserValeursParDefaut();
  FParametresDEP->InitialiserValeursParDefaut();
  FParametresExportNotanet->InitialiserValeursParDefaut();
  FParametresGEP->InitialiserValeursParDefaut();
  FParametresIdentite->InitialiserValeursParDefaut();
  FParametresImpression->InitialiserValeursParDefaut();
  FParametresLibelle->InitialiserValeursParDefaut();
  FParametresMonoposte->InitialiserValeursParDefaut();
  FParametresNotation->InitialiserValeursParDefaut();
  FParametresPrevisionnel->InitialiserValeursParDefaut();
  FParametresTulvanex->InitialiserValeursParDefaut();
  FParametresPropriete->InitialiserValeursParDefaut();
  FParametresRencontres->InitialiserValeursParDefaut();
  FParametresRessources->InitialiserValeursParDefaut();
  FParametresSite->AppliquerParametresParDefaut(AGrille.PlacesParSequence *
                                                AGrille.SequencesParJour);
  FParametresStatistiques->InitialiserValeursParDefaut();
  FParametresTachesAuto->InitialiserValeursParDefaut();
  // A new base's first archive is the next one to come: a base made after the
  // archive time of day is not already overdue (nothing to archive yet).
  FParametresArchivage->AppliquerParametresParDefaut(true);
  FParametresArchivageMonoposte->AppliquerParametresParDefaut(true);
  FParametresSauvegarde->InitialiserValeursParDefaut();
  FParametresSauvegardeMonoposte->InitialiserValeursParDefaut();
}

void TBaseXiSco::PurgerArticlesNonReferences() {
  TBaseXi::PurgerArticlesNonReferences();
  TXiDossierMedical* LDossiers = FXiDossierMedical;
  TXiRelationDossierInfoMedical* LLiens = FXiRelationDossierInfoMedical;
  std::vector<uint32_t> LNumeros;
  for (uint32_t n : *LDossiers) LNumeros.push_back(n);
  for (uint32_t n : LNumeros) {
    // The pupils' references come from the reference index.
    if (!LDossiers->ArticleExiste(n) || LDossiers->EstReferenceParTable(n, FXiEleve)) continue;
    // A file that a table other than its links still refers to keeps its
    // links: its own deletion would be refused after theirs.
    const std::vector<uint32_t> LLiensDuDossier = LLiens->ListerParDossier(n);
    if (LDossiers->NbReferencements(n) != static_cast<int32_t>(LLiensDuDossier.size())) {
      JournaliserEchecPurgeSco(
          *LDossiers, n, EExceptionReferencementArticleSurSuppression(LDossiers, n).Message());
      continue;
    }
    for (uint32_t l : LLiensDuDossier) {
      try {
        LLiens->Supprimer(l);
      } catch (...) {
        JournaliserEchecPurgeSco(*LLiens, l, MessageDe(std::current_exception(), u"?"));
      }
    }
    try {
      LDossiers->Supprimer(n);
    } catch (...) {
      JournaliserEchecPurgeSco(*LDossiers, n, MessageDe(std::current_exception(), u"?"));
    }
  }
}

void TBaseXiSco::TerminerLecture() {
  TXiCours* LCours = FXiCours;
  for (uint32_t n : *LCours) {
    TypeCours LArticle = LCours->Article(n);
    const bool LNormal = LArticle.StatutCours == TypeStatutCours::EnseignementNormal;
    const bool LAutomatique =
        LNormal && FRequetesAlternance->AlternanceDuCours(LArticle) == LArticle.NumeroAlternance;
    bool LModifie = false;
    if (LArticle.AlternanceAutomatique != LAutomatique) {
      LArticle.AlternanceAutomatique = LAutomatique;
      LModifie = true;
    }
    if (LArticle.DansDomaine != LNormal) {
      LArticle.DansDomaine = LNormal;
      LModifie = true;
    }
    if (LModifie) LCours->DoModifier(n, &LArticle);
  }
}

void AjusterDateEffetAuxSemaines(const TBaseXiSco& ABase, const TypeDateEffet& ASource,
                                 TypeDateEffet& AResultat) {
  AResultat = ASource;
  const double LDebutSemaines = ABase.ParametresAnnee()->GetDateDebutPremiereSemaine().Valeur;
  const double LDebut = ASource.DebutDateEffet.Valeur;
  if (LDebut != 0) {
    const double r = ResteSemaineSco(JourSco(LDebut - LDebutSemaines));
    const bool LApresMinuit = LDebut != JourSco(LDebut);
    AResultat.DebutDateEffet = (r != 0 || LApresMinuit) ? JourSco(LDebut) + 7 - r : JourSco(LDebut);
  }
  const double LFin = ASource.FinDateEffet.Valeur;
  if (LFin != 0) {
    const double r = ResteSemaineSco(JourSco(LFin - 1 - LDebutSemaines));
    AResultat.FinDateEffet = JourSco(LFin) - r;
  }
}

}  // namespace tessaron
