// The steps of a responsible's deletion, in the order they run: the
// records that name the responsible, each handed to the service of its
// table (a whole list in one call, under OOT_AnnulerSiErreur), then the
// record itself (the frame), then what it owns. Nothing is called for a
// table that names the responsible nowhere.
#include "school/services/ImplServiceSco_ResponsableSuppression.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/EnvoisIndividu.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron::service_responsable {

namespace {

using TArticles = std::vector<uint32_t>;

template <class TXi, class F>
TArticles Selon(TXi* ATable, F&& AFiltre) {
  TArticles r;
  for (uint32_t n : ATable->GetNumerosArticles())
    if (AFiltre(ATable->Article(n))) r.push_back(n);
  return r;
}

// Step 2.
void SupprimerRelationsEleves(TBaseXiSco* B, uint32_t R) {
  const TArticles l = B->XiRelationEleveResponsable()->ListerParResponsable(R);
  if (!l.empty())
    ServiceRequis<IServiceRelationEleveResponsable>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

// Step 3: the parents' space's rows, then the mobile application's.
void SupprimerStatistiquesInternet(TBaseXiSco* B, uint32_t R) {
  for (TypeGenreEspace e : {Espace_Parent, Mobile_Parent})
    for (uint32_t n : B->XiStatsUtilisateurInternet()->ListerStatsUtilisateur(e, R))
      ServiceRequis<IServiceStatsUtilisateurInternet>(B)->Supprimer(n);
}

// Step 4.
void SupprimerPublicsActualites(TBaseXiSco* B, uint32_t R) {
  const TArticles l = Selon(B->XiInternetRelationActualitePublic(),
                            [R](const TypeInternetRelationActualitePublic& x) {
                              return x.GenrePublic == InternetPublic_Parent && x.NumeroPublic == R;
                            });
  if (!l.empty())
    ServiceRequis<IServiceInternetRelationActualitePublic>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

// Step 5: every convocation, past councils' too, and every unavailability.
void EnleverDesConseils(TBaseXiSco* B, uint32_t R) {
  ServiceRequis<IServiceResponsable>(B)->EnleverContraintesDelegue(R, false);
}

// Step 6.
void SupprimerDisponibilitesRencontre(TBaseXiSco* B, uint32_t R) {
  const TArticles l = B->XiDisponibiliteRencontre()->ListerParElement(R, GR_Responsable);
  if (!l.empty())
    ServiceRequis<IServiceDisponibiliteRencontre>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

// Step 7: the meetings' service decides between deleting a meeting and
// detaching the responsible from it.
void DetacherDesRencontres(TBaseXiSco* B, uint32_t R) {
  const TArticles l = B->XiRelationRencontreResponsable()->ListerRencontresDeResponsable(R);
  if (!l.empty())
    ServiceRequis<IServiceRencontreDirect>(B)->SupprimerOuDetacherResponsableTableau(
        l, R, OOT_AnnulerSiErreur);
}

// Step 8: the resource-change marks, then the publication rows.
void SupprimerMarquesEtPublications(TBaseXiSco* B, uint32_t R) {
  const TArticles m =
      B->XiModificationRessource()->ListerModificationsDeRessource(R, ResponsableEx);
  if (!m.empty())
    ServiceRequis<IServiceModificationRessource>(B)->SupprimerTableau(m, OOT_AnnulerSiErreur);
  const TArticles p = B->XiPublication()->ListerPublications(R, ResponsableEx);
  if (!p.empty()) ServiceRequis<IServicePublication>(B)->SupprimerTableau(p, OOT_AnnulerSiErreur);
}

// Step 11.
void SupprimerCoordonnees(TBaseXiSco* B, const TypeResponsable& r) {
  if (r.NumeroCoordonnees != 0 && B->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees))
    ServiceRequis<IServiceCoordonnees>(B)->Supprimer(r.NumeroCoordonnees);
}

// Step 12: the own, workspace and single sign-on logins, then the imported
// workspace one, which would still authenticate if it stayed.
void SupprimerAuthentifiants(TBaseXiSco* B, const TypeResponsable& r) {
  for (uint32_t n : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS,
                     r.NumeroAuthentifiantImportENT})
    if (n != 0 && B->XiAuthentifiant()->ArticleExiste(n))
      ServiceRequis<IServiceAuthentifiant>(B)->Supprimer(n);
}

}  // namespace

void AvantSupprimerResponsable(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t R = a.Numero;
  SupprimerRelationsEleves(B, R);
  SupprimerStatistiquesInternet(B, R);
  SupprimerPublicsActualites(B, R);
  EnleverDesConseils(B, R);
  SupprimerDisponibilitesRencontre(B, R);
  DetacherDesRencontres(B, R);
  SupprimerMarquesEtPublications(B, R);
  OterIndividuDesEnvois(B, GI_Responsable, R);
}

void ApresSupprimerResponsable(TAppelDeclare& a) {
  const TypeResponsable& r = *static_cast<const TypeResponsable*>(a.Enregistrement);
  SupprimerCoordonnees(a.Base, r);
  SupprimerAuthentifiants(a.Base, r);
}

}  // namespace tessaron::service_responsable
