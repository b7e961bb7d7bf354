// The report book's correspondences of a base
// (IServiceCorrespondanceLivretScolaire). A creation takes place only where
// the pupil's course of study teaches the meta-subject in that kind, the
// pupil follows the service over the school year (one of its sub-services
// for a service that has some) and the service (its father for a
// sub-service) has a grading period; otherwise it answers 0, without
// error. CreerSupprimer replaces a set of services for pupils; the class
// and pupil operations create what the course of study calls for, each
// pupil's services computed once per call. A change of kind writes only
// an existing record whose kind differs. Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_correspondance_livret {

// Creations all pass through the declared Creer, whose hook VerifierCreationPermise decides from
// the pupil, the service and its periods whether the record is written. The class adds the
// operations on sets: they work out which services are wanted, drop those already recorded and
// call Creer for the rest, leaving the refusal of unsuitable ones to the hook. Sub-services matter
// throughout: a correspondence built from a pupil's services is recorded on the father, while
// following the service is judged on the sub-services and periods on the father. The tables of the
// base are the only state the methods share.
constexpr auto& Correspondances = TableSco<&TBaseXiSco::XiCorrespondanceLivretScolaire>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Filieres = TableSco<&TBaseXiSco::XiFiliere>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;

// The pupil is among the pupils of the service's class or group over the
// school year.
bool EleveSuitLeService(TBaseXiSco* B, uint32_t AEleve, uint32_t AService) {
  TypeGenreRessource LGenre{};
  uint32_t LRessource = 0;
  // A service without a resource, or with resource number 0, has no pupils to search, so the
  // answer is false.
  if (!B->XiService()->GetRessourceDuService(AService, LGenre, LRessource) || LRessource == 0)
    return false;
  TypeTableauNumeros LEleves;
  B->RequetesEleve()->ElevesDeRessourceSurAnnee(LGenre, LRessource, TypeModeGAEV::mgTous, LEleves);
  return std::find(LEleves.begin(), LEleves.end(), AEleve) != LEleves.end();
}

bool EleveSuitLeServiceOuUnSousService(TBaseXiSco* B, uint32_t AEleve, uint32_t AService) {
  TXiService* s = B->XiService();
  // With sub-services, the service's own class or group is not consulted first; the answer comes
  // from the listed services. For service 10 with sub-services 11 and 12, a pupil found only in
  // the group of 12 is accepted for 10.
  if (s->NombreSousServices(AService) == 0) return EleveSuitLeService(B, AEleve, AService);
  for (uint32_t f : s->ListerSousServicesEtFils(AService))
    if (EleveSuitLeService(B, AEleve, f)) return true;
  return false;
}

bool ServiceAUnePeriode(TBaseXiSco* B, uint32_t AService) {
  // Periods are read on the father whenever there is one: for sub-service 12 of service 10, those
  // of 10 decide, whatever 12 has itself. A father of 0 means that the service stands alone.
  const uint32_t LPere = B->XiService()->GetNumeroServicePere(AService);
  return !B->XiRelationPeriodeNotationService()
              ->ListerPeriodesDuService(LPere ? LPere : AService)
              .empty();
}

// A creation the report book, the pupil's services or the service's
// periods do not allow is left undone (0 answered).
void VerifierCreationPermise(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const auto& c = *static_cast<const TypeCorrespondanceLivretScolaire*>(AAppel.Enregistrement);
  const uint32_t LFiliere = B->XiEleve()->GetNumeroFiliere(c.NumeroEleve);
  // The tests run in order and stop at the first refusal. A pupil without course of study (0) is
  // refused before that number is used in a search, and the listing of pupils is reached only when
  // the course of study teaches the subject. Setting Ignorer skips the creation without raising an
  // error, so callers see a number left at 0.
  AAppel.Ignorer = LFiliere == 0 ||
                   B->XiEnseignementLivretScolaire()->ChercherEnseignement(
                       LFiliere, c.NumeroMetaMatiere, c.GenreEnseignement) == 0 ||
                   !EleveSuitLeServiceOuUnSousService(B, c.NumeroEleve, c.NumeroService) ||
                   !ServiceAUnePeriode(B, c.NumeroService);
}

// Creer, Supprimer and SupprimerTableau are not defined here, as they are declared operations. The
// methods below are built on them, or write to the table directly for a change of kind.
class TMethodesCorrespondance : public TObjetInterfacable,
                                public TNonApplicable_IServiceCorrespondanceLivretScolaire {
 public:
  TS_CLASSE(TMethodesCorrespondance, TObjetInterfacable)
  TS_INTERFACES(IServiceCorrespondanceLivretScolaire)
  explicit TMethodesCorrespondance(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerSupprimer(std::span<const uint32_t> ATableauServicesPourSuppression,
                      uint32_t ANumeroMetaMatiere, const TypeGenreEnseignement& AGenreEnseignement,
                      std::span<const uint32_t> ATableauServicesPourCreation,
                      std::span<const uint32_t> ATableauEleves) override;
  void CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
      std::span<const uint32_t> ATableauMetaMatieres) override;
  void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
      std::span<const uint32_t> ATableauMetaMatieres) override;
  void ModifierGenreEnseignement(uint32_t ANumeroCorrespondanceLivretScolaire,
                                 const TypeGenreEnseignement& AGenreEnseignement) override;
  IPtr<IResultat> ModifierGenreEnseignementTableau(
      std::span<const uint32_t> ATableauCorrespondancesLivretScolaire,
      const TypeGenreEnseignement& AGenreEnseignement,
      const TypeOptionOperationTableau& AOption) override;

 private:
  // Creations and deletions go through this service and not straight to the table; a direct write
  // would bypass VerifierCreationPermise.
  IPtr<IServiceCorrespondanceLivretScolaire> Service() const {
    return ServiceRequis<IServiceCorrespondanceLivretScolaire>(FBase);
  }
  // The pupil's services in the class over the year, a sub-service given
  // as its father.
  std::set<uint32_t> ServicesDeLEleve(uint32_t AEleve, uint32_t AClasse) const;

  // The base is only referred to and is not released here; it must outlive this object.
  TBaseXiSco* FBase;
};

void TMethodesCorrespondance::CreerSupprimer(std::span<const uint32_t> ASuppression, uint32_t AMeta,
                                             const TypeGenreEnseignement& AGenre,
                                             std::span<const uint32_t> ACreation,
                                             std::span<const uint32_t> AEleves) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiCorrespondanceLivretScolaire* t = FBase->XiCorrespondanceLivretScolaire();
  IPtr<IServiceCorrespondanceLivretScolaire> s = Service();
  // Only records matching the subject, the kind, one of the services and one of the pupils are
  // listed, so a pair that has no correspondence is simply absent and causes no error.
  const std::vector<uint32_t> LASupprimer =
      t->ListerCorrespondances(AMeta, AGenre, ASuppression, AEleves);
  if (!LASupprimer.empty()) s->SupprimerTableau(LASupprimer, OOT_AnnulerSiErreur);
  for (uint32_t e : AEleves) {
    // The set is rebuilt for each pupil, since the services already recorded differ between
    // pupils; it also removes duplicates from the request.
    std::set<uint32_t> LACreer(ACreation.begin(), ACreation.end());
    // What exists is read after the deletion, so a service in both lists is created anew. A pupil
    // has 7 and 8, with 7 to delete and 7 and 8 to create: 7 is deleted, 8 is found and dropped
    // from the set, then 7 is created.
    for (uint32_t v : t->ListerServicesDeLaCorrespondance(AMeta, AGenre, e)) LACreer.erase(v);
    for (uint32_t v : LACreer) {
      uint32_t n = 0;
      // A creation refused by the hook leaves n at 0 and the loop goes on, so one unsuitable pupil
      // or service does not stop the others.
      s->Creer(AMeta, AGenre, v, e, n);
    }
  }
  LPortee.Valider();
}

std::set<uint32_t> TMethodesCorrespondance::ServicesDeLEleve(uint32_t AEleve,
                                                             uint32_t AClasse) const {
  TXiService* t = FBase->XiService();
  std::set<uint32_t> LCandidats;
  // Candidates come from two sides, the class's services and those of the pupil's groups. The set
  // keeps a service listed by both only once.
  for (uint32_t s : t->ListerServicesDeClasse(AClasse, true)) LCandidats.insert(s);
  TypeTableauNumeros LGroupes;
  const IParametresAnnee* an = FBase->ParametresAnnee();
  // Groups are asked for from the first to the last date of the school year, in line with the
  // year-long test applied to each candidate below.
  FBase->RequetesEleve()->RessourcesDEleve(TypeGenreRessource::Groupe, AEleve,
                                           an->GetPremiereDate(), an->GetDerniereDate(),
                                           TypeModeGAEV::mgTous, LGroupes);
  for (uint32_t g : LGroupes)
    for (uint32_t s : t->ListerServicesDeGroupe(g)) LCandidats.insert(s);
  std::set<uint32_t> r;
  // A candidate is not yet a service of this pupil, so each is tested by itself. The test is made
  // on the sub-service, before it is replaced by its father, because the pupil may belong only to
  // the sub-service's group.
  for (uint32_t s : LCandidats)
    if (EleveSuitLeService(FBase, AEleve, s)) {
      const uint32_t LPere = t->GetNumeroServicePere(s);
      // Sub-services 11 and 12 of service 10 both give 10, which the set holds once. The later
      // creation on 10 still passes the hook, which accepts a pupil who follows one of its
      // sub-services.
      r.insert(LPere ? LPere : s);
    }
  return r;
}

void TMethodesCorrespondance::CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
    uint32_t ANumeroFiliere, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
    std::span<const uint32_t> ATableauMetaMatieres) {
  TXiEnseignementLivretScolaire* ens = FBase->XiEnseignementLivretScolaire();
  TXiCorrespondanceLivretScolaire* t = FBase->XiCorrespondanceLivretScolaire();
  TXiService* services = FBase->XiService();
  IPtr<IServiceCorrespondanceLivretScolaire> s = Service();
  // Computed before the loop because it lists the pupils of every candidate service, and the
  // result does not depend on the subject.
  const std::set<uint32_t> LServices = ServicesDeLEleve(ANumeroEleve, ANumeroClasse);
  for (uint32_t m : ATableauMetaMatieres) {
    // The starting value is only a placeholder: LGenre is used solely when the search succeeds,
    // and a subject that the course of study does not teach is passed over.
    TypeGenreEnseignement LGenre = EnsCommun;
    if (!ens->ChercherGenreEnseignement(m, ANumeroFiliere, LGenre)) continue;
    for (uint32_t v : LServices) {
      // The subject is read on the service kept in the set, hence on the father when the pupil
      // follows a sub-service.
      if (services->GetNumeroMetaMatiere(v) != m) continue;
      // An identical correspondence is left as it is, so running the operation again adds no
      // duplicates.
      if (t->ChercherCorrespondance(m, LGenre, v, ANumeroEleve) != 0) continue;
      uint32_t n = 0;
      s->Creer(m, LGenre, v, ANumeroEleve, n);
    }
  }
}

void TMethodesCorrespondance::CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
    uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
    std::span<const uint32_t> ATableauMetaMatieres) {
  TypeTableauNumeros LEleves;
  FBase->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, LEleves);
  IPtr<IServiceCorrespondanceLivretScolaire> s = Service();
  // Each pupil is handled by the single-pupil operation, which recomputes that pupil's services.
  // Neither method opens a transaction of its own; a caller wanting all pupils or none has to
  // provide one. A class without pupils does nothing.
  for (uint32_t e : LEleves)
    s->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
        ANumeroFiliere, e, ANumeroClasse, ATableauMetaMatieres);
}

void TMethodesCorrespondance::ModifierGenreEnseignement(uint32_t ANumero,
                                                        const TypeGenreEnseignement& AGenre) {
  TXiCorrespondanceLivretScolaire* t = FBase->XiCorrespondanceLivretScolaire();
  // An unknown number is passed over silently, which also keeps Article from being asked for a
  // missing record.
  if (!t->ArticleExiste(ANumero)) return;
  TypeCorrespondanceLivretScolaire c = t->Article(ANumero);
  if (c.GenreEnseignement == AGenre) return;
  // c is a local copy, so the new kind reaches the table only through Modifier.
  c.GenreEnseignement = AGenre;
  t->Modifier(ANumero, c);
}

IPtr<IResultat> TMethodesCorrespondance::ModifierGenreEnseignementTableau(
    std::span<const uint32_t> ATableau, const TypeGenreEnseignement& AGenre,
    const TypeOptionOperationTableau& AOption) {
  IPtr<IServiceCorrespondanceLivretScolaire> s = Service();
  // The helper applies the single change to the numbers of the table under AOption. Numbers
  // without a record, or already of the wanted kind, return early from that change and raise no
  // error.
  return ExecuterSurTableauEnNiveaux(FBase, CreerResultatModificationTableauPartielle(0),
                                     FBase->XiCorrespondanceLivretScolaire(), ATableau, AOption,
                                     [&](uint32_t n) { s->ModifierGenreEnseignement(n, AGenre); });
}

}  // namespace service_correspondance_livret

const TDeclarationService& DeclarationServiceCorrespondanceLivretScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_correspondance_livret;
  // Creer requires an existing subject, service and pupil through its three Existant links, so the
  // hook can concentrate on how they fit together. The hook is attached to Creer alone; a change
  // of kind does not pass through it. The names are matched as text and must follow the interface.
  static const TDeclarationService d{
      .Nom = u"TServiceCorrespondanceLivretScolaire",
      .Interface = IServiceCorrespondanceLivretScolaire::IID,
      .Table = &Correspondances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &VerifierCreationPermise},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroMetaMatiere", &MetaMatieres, TypeControleLien::Existant},
                {u"Creer", u"ANumeroService", &Services, TypeControleLien::Existant},
                {u"Creer", u"ANumeroEleve", &Eleves, TypeControleLien::Existant},
                {u"CreerSupprimer", u"ATableauServicesPourSuppression.Elements", &Services},
                {u"CreerSupprimer", u"ANumeroMetaMatiere", &MetaMatieres},
                {u"CreerSupprimer", u"ATableauServicesPourCreation.Elements", &Services},
                {u"CreerSupprimer", u"ATableauEleves.Elements", &Eleves},
                {u"CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
                 u"ANumeroFiliere", &Filieres},
                {u"CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
                 u"ANumeroEleve", &Eleves},
                {u"CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
                 u"ANumeroClasse", &Classes},
                {u"CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere",
                 u"ATableauMetaMatieres.Elements", &MetaMatieres},
                {u"CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere", u"ANumeroFiliere",
                 &Filieres},
                {u"CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere", u"ANumeroClasse",
                 &Classes},
                {u"CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere",
                 u"ATableauMetaMatieres.Elements", &MetaMatieres},
                {u"ModifierGenreEnseignement", u"ANumeroCorrespondanceLivretScolaire",
                 &Correspondances},
                {u"ModifierGenreEnseignementTableau",
                 u"ATableauCorrespondancesLivretScolaire.Elements", &Correspondances}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the object for the five operations that are absent from Operations above.
        return Nouveau<TMethodesCorrespondance>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCorrespondanceLivretScolaire);

}  // namespace tessaron
