// The configuration parameters' service.
#include <cmath>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/settings/ExceptionsParametres.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/settings/ServicesParametres.h"
#include "service/application/ApplicationCorva.h"

namespace tessaron {

namespace parametres_configuration {

using I = IServiceParametresConfiguration;
using J = TParametresConfiguration;
using R = TReglagesParametres<I, J>;

// -1, -2 and -3 stand for no day: they pass as they are.
bool DateEffetSpeciale(TDateTime ADate) {
  // Exact comparison is sound here, as small whole numbers are held exactly in a double. A value
  // such as -1.5 is not special and goes through the ordinary check. The check and the write both
  // use this test, so they agree on which dates pass.
  return ADate.Valeur == -1 || ADate.Valeur == -2 || ADate.Valeur == -3;
}

// Used in two ways: as the step after a change of the automatic closing setting, which is then
// already stored, and as the whole body of MAJSemainesClotureesSiClotureAutomatique.
void FermerSemainesEcoulees(TAppelParametres& AAppel) {
  AAppel.JeuDe<J>().AppliquerClotureAutomatique();
}

void IncrementerCourrier(TAppelParametres&, J& AJeu) {
  // Adds one to the stored number: 41 becomes 42. The new number is not returned by this method.
  AJeu.SetNumeroCourrier(AJeu.GetNumeroCourrier() + 1);
}

// Genre 0 to 10, each with the argument of that rank; then the grading
// services that are not personalised take them, when the base serves their
// service.
void ServiceParDefaut(TAppelParametres& AAppel, J& AJeu) {
  // The arguments are read by rank from the call, which is why the lambda in the row leaves its
  // eleven booleans unnamed. The order of the method's parameters is therefore the order of the
  // genres, and changing one without the other would store values under the wrong genre.
  for (int32_t g = 0; g < KNombreGenresServiceParDefaut; ++g)
    AJeu.SetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(g),
                                       AAppel.Argument<bool>(static_cast<size_t>(g)));
  // Called after the loop because it receives no values and so depends on what has been stored.
  // ServiceRecense may give a null pointer, in which case only the settings are written.
  if (IPtr<IServiceService> s = ServiceRecense<IServiceService>(AAppel.Base))
    s->ModifierParametrageParDefautDesNonPersonnalises();
}

// Off: each layout showing the credits is written without them by the
// layouts' service (one that cannot be read is skipped, the others are not
// written).
void RetirerECTSDesBulletins(TAppelParametres& AAppel) {
  // Argument 0 is the new state of the credits. Turning them on changes no layout: those that lost
  // them here do not get them back.
  if (AAppel.Argument<bool>(0)) return;
  TXiBulletin* t = AAppel.Base->XiBulletin();
  // The numbers first: the layouts' service may write the table.
  std::vector<uint32_t> LNumeros;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) LNumeros.push_back(t->NumeroDeRang(i));
  IPtr<IServiceBulletin> LBulletins;
  for (uint32_t n : LNumeros) {
    TypeBulletin r;
    // Layouts that do not show the credits are skipped, so they are not written for nothing.
    if (!t->Lire(n, r) || !r.AfficherECTS) continue;
    // Fetched at the first layout that needs it and kept for the next ones. A base where no layout
    // shows the credits never asks for the service.
    if (!LBulletins) LBulletins = ServiceRequis<IServiceBulletin>(AAppel.Base);
    // The rest of the record goes back as it was read, so the layout loses nothing but the
    // credits.
    r.AfficherECTS = false;
    LBulletins->Modifier(n, r);
  }
}

// A day outside the year's weeks (both bounds in) is refused.
void ControlerDateEffet(TAppelParametres& AAppel) {
  const TDateTime d = AAppel.Argument<TDateTime>(0);
  // Without this return the special values, being negative, would fall before the first week and
  // be refused.
  if (DateEffetSpeciale(d)) return;
  const TParametresAnnee* a = AAppel.JeuDe<J>().Annee();
  // Whole days are compared, so the time of day cannot push a date out. If the last week ends on
  // day 400, 400.75 is accepted and 401 is refused. The bounds are those of the first and last
  // weeks, not the year's own first and last dates.
  const double LJour = std::floor(d.Valeur);
  if (LJour < std::floor(a->GetDateDebutPremiereSemaine().Valeur) ||
      LJour > std::floor(a->GetDateFinDerniereSemaine().Valeur))
    throw EErreurDateEffetMinHorsAnneeScolaire(Charger(RS_DateEffetMinHorsAnneeScolaire));
}

void EcrireDateEffet(TAppelParametres&, J& AJeu, TDateTime ADate) {
  // The time is dropped from an ordinary date: 400.75 is stored as 400. The range has been checked
  // before this point by ControlerDateEffet.
  AJeu.SetDateEffetMinimum(DateEffetSpeciale(ADate) ? ADate : TDateTime(std::floor(ADate.Valeur)));
}

// To the clients of every base of the process, also for an unchanged value.
void AnnoncerDateEffet(TAppelParametres&) {
  // With no application instance there is nobody to tell, and the setting is kept without an
  // announcement.
  if (TApplicationCorva* a = TInstanceApplicationCorva::Instance())
    a->GestionnaireEvenements()
        .GetInvocateurMultipleType<INotifieurCSDateDEffet>()
        ->GetInvocateur()
        ->ApresModificationDateDEffet();
}

// Without the other disciplines, the correspondences of that kind go.
void SupprimerAutresDisciplines(TAppelParametres& AAppel) {
  // Argument 0 is the new set of options. As long as it includes the other disciplines, their
  // correspondences are kept.
  if (AAppel.Argument<TypeOptionsMaquetteLivretScolaireOfficiel>(0).Contient(
          OMLSO_AvecAutresDisciplines))
    return;
  TXiCorrespondanceLivretScolaire* t = AAppel.Base->XiCorrespondanceLivretScolaire();
  // The numbers are listed before anything is deleted, since removing articles during the walk
  // would shift the ranks. The deletion is then one call for the whole list, made even when the
  // list is empty.
  std::vector<uint32_t> LAutres;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Article(n).GenreEnseignement == TypeGenreEnseignement::EnsAutres) LAutres.push_back(n);
  }
  ServiceRequis<IServiceCorrespondanceLivretScolaire>(AAppel.Base)
      ->SupprimerTableau(LAutres, OOT_AnnulerSiErreur);
}

// The wrappers give the order of the steps. For ModifierDateEffetMinimum the date is checked, then
// written, then announced, so a refused date is neither stored nor announced. In the Ordonne row,
// index_sequence<1, 0> passes the method's second argument first, as the setter expects. The
// official booklet options share a transaction with the deletion that follows them, so one does
// not stand without the other.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresConfiguration",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresConfiguration>,
      {
          R::Reglage(u"ModifierAfficherSequences", &I::ModifierAfficherSequences,
                     &J::SetAfficherSequences),
          R::Reglage(u"ModifierDisciplineProfesseurAffichee",
                     &I::ModifierDisciplineProfesseurAffichee, &J::SetDisciplineProfesseurAffichee),
          R::Reglage(u"ModifierCommentaireBase", &I::ModifierCommentaireBase,
                     &J::SetCommentaireBase),
          R::Reglage(u"ModifierFichierRacineHTML", &I::ModifierFichierRacineHTML,
                     &J::SetFichierRacineHTML),
          Apres(R::Reglage(u"ModifierClotureAutomatiqueSemaines",
                           &I::ModifierClotureAutomatiqueSemaines,
                           &J::SetClotureAutomatiqueVerrouSemaines),
                &FermerSemainesEcoulees),
          R::Reglage(u"ModifierDomaineVerrouillageSemaines",
                     &I::ModifierDomaineVerrouillageSemaines, &J::SetDomaineVerrouSemaines),
          R::Code(u"MAJSemainesClotureesSiClotureAutomatique",
                  &I::MAJSemainesClotureesSiClotureAutomatique,
                  [](TAppelParametres& a, J&) { FermerSemainesEcoulees(a); }),
          R::Reglage(u"ModifierNomFichierDOS", &I::ModifierNomFichierDOS, &J::SetNomFichierDOS),
          R::Reglage(u"ModifierCompresserFichierDeNotes", &I::ModifierCompresserFichierDeNotes,
                     &J::SetCompresserFichierDeNotes),
          R::Reglage(u"ModifierTailleMaxDocJointEtablissement",
                     &I::ModifierTailleMaxDocJointEtablissement,
                     &J::SetTailleMaxDocJointEtablissement),
          R::Code(u"IncrementerNumeroCourrier", &I::IncrementerNumeroCourrier,
                  &IncrementerCourrier),
          R::Reglage(u"ModifierGestionEntrepriseActive", &I::ModifierGestionEntrepriseActive,
                     &J::SetGestionEntrepriseActive),
          R::Reglage(u"ModifierGestionENTActive", &I::ModifierGestionENTActive,
                     &J::SetGestionENTActive),
          R::Reglage(u"ModifierGestionAppelsNonFaits", &I::ModifierGestionAppelsNonFaits,
                     &J::SetGestionAppelsNonFaits),
          // The setter takes the meal kind first.
          R::Ordonne(u"ModifierActivationParGenreRepas", std::index_sequence<1, 0>{},
                     &I::ModifierActivationParGenreRepas, &J::SetActivationGestionDemiPension),
          R::Code(u"ModifierParametresServiceParDefaut", &I::ModifierParametresServiceParDefaut,
                  [](TAppelParametres& a, J& j, bool, bool, bool, bool, bool, bool, bool, bool,
                     bool, bool, bool) { ServiceParDefaut(a, j); }),
          R::Reglage(u"ModifierVerrouillerCDTVises", &I::ModifierVerrouillerCDTVises,
                     &J::SetVerrouillerCDTVises),
          R::Reglage(u"ModifierSemainesCalendaires", &I::ModifierSemainesCalendaires,
                     &J::SetSemainesCalendaires),
          R::Reglage(u"ModifierGestionB2I", &I::ModifierGestionB2I, &J::SetGestionB2I),
          Apres(R::Reglage(u"ModifierGestionECTS", &I::ModifierGestionECTS, &J::SetGestionECTS),
                &RetirerECTSDesBulletins),
          R::Reglage(u"ModifierModeCalculECTS", &I::ModifierModeCalculECTS, &J::SetModeCalculECTS),
          R::Reglage(u"ModifierMiseAJourBrevet", &I::ModifierMiseAJourBrevet,
                     &J::SetMiseAJourBrevet),
          R::Reglage(u"ModifierTailleMinMotDePasse", &I::ModifierTailleMinMotDePasse,
                     &J::SetTailleMinMotDePasse),
          R::Reglage(u"ModifierGestionGAEVDansMalvero", &I::ModifierGestionGAEVDansMalvero,
                     &J::SetGestionGAEVDansMalvero),
          R::Reglage(u"ModifierGestionAffectationRessourcesDansKIV",
                     &I::ModifierGestionAffectationRessourcesDansKIV,
                     &J::SetGestionAffectationRessourcesDansKIV),
          Apres(Avant(R::Code(u"ModifierDateEffetMinimum", &I::ModifierDateEffetMinimum,
                              &EcrireDateEffet),
                      &ControlerDateEffet),
                &AnnoncerDateEffet),
          R::Reglage(u"ModifierOptionsGenerationMotDePasse",
                     &I::ModifierOptionsGenerationMotDePasse, &J::SetOptionsGenerationMotDePasse),
          R::Reglage(u"ModifierOptionsMaquetteLivretScolaireStandard",
                     &I::ModifierOptionsMaquetteLivretScolaireStandard,
                     &J::SetOptionsMaquetteLivretScolaireStandard),
          EnTransaction(Apres(R::Reglage(u"ModifierOptionsMaquetteLivretScolaireOfficiel",
                                         &I::ModifierOptionsMaquetteLivretScolaireOfficiel,
                                         &J::SetOptionsMaquetteLivretScolaireOfficiel),
                              &SupprimerAutresDisciplines)),
      },
      {{u"MAJSemainesClotureesSiClotureAutomatique", 12}}};
  return d;
}

}  // namespace parametres_configuration

// Callers outside the nested namespace go through this function, and they get the same shared
// object at each call.
const TDeclarationServiceParametres& DeclarationServiceParametresConfiguration() {
  return parametres_configuration::Declaration();
}

// Comes last because it names the function just defined.
TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresConfiguration);

}  // namespace tessaron
