// The planned class structures service (IServiceStructureClassePrev): the
// needs of forecast services by kind of duration. A split need always has
// 2 structures; a father's needs are made for the kinds it has a duration
// of while it is active, and taken away with them (a grouped need loses
// only the service's link). A deletion takes its link rows first. Grouping
// and ungrouping each run in one level: every check before the first
// change, a failing alignment step undoes the whole. Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace service_structure_classe_prev {

// Regrouper raises the first message and SupprimerLeRegroupement the third, each before its level
// opens, so nothing has to be undone. The alignment message comes once needs have been deleted and
// linked again, and relies on the level to bring them back.
TS_RESOURCESTRING(RS_BesoinsNonRegroupables, u"Ces besoins ne sont pas regroupables");
TS_RESOURCESTRING(RS_AlignementImpossible, u"Alignement impossible.");
TS_RESOURCESTRING(RS_BesoinNonRegroupement, u"Ce besoin n'est pas un regroupement");

// The order in which a service's needs are created. A kind absent from this list gets no need from
// CreerDeServicePrevPourGenresDuree, even when the caller asks for it.
constexpr TypeGenreDureePrev KGenres[] = {gdpClasse, gdpDedoublee, gdpReduite};

constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructureClassePrev>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiServicePrevisionnel>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;

// A split class is always in two.
void DeuxPourDedoublee(TAppelDeclare& a) {
  // Runs before Creer writes and edits the pending record in place, so the caller's count is
  // replaced: a gdpDedoublee need asked with 5 structures, or with KNombreStructuresNonDonne, is
  // created with 2.
  auto* r = static_cast<TypeStructureClassePrev*>(a.Enregistrement);
  if (r->GenreDuree == gdpDedoublee) r->NombreStructures = 2;
}

// Hook of Supprimer, run while the need still exists. Whoever deletes a need through the service
// therefore loses its links too, and must read them beforehand if they are still wanted.
void SupprimerLiens(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      a.Base->XiRelationStructureServiceClassePrev()->ListerParStructure(a.Numero);
  if (!l.empty())
    ServiceRequis<IServiceRelationStructureServiceClassePrev>(a.Base)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

// The children of a service to align: those not made by hand, or its only
// child.
void AjouterFilsAAligner(TBaseXiSco* B, uint32_t AService, std::vector<uint32_t>& AFils) {
  // Appends to AFils without clearing it, so a caller can gather the children of several services
  // in one list.
  TXiRelationServicesPrevisionnels* tr = B->XiRelationServicesPrevisionnels();
  TXiServicePrevisionnel* ts = B->XiServicePrevisionnel();
  std::vector<uint32_t> f;
  // The service itself and numbers that no longer exist are dropped first, because the test for an
  // only child below counts just the remaining ones.
  for (uint32_t n : tr->EnsembleFils(AService, false))
    if (n != AService && ts->ArticleExiste(n)) f.push_back(n);
  // With children 11 (made by hand) and 12, only 12 is added; with 11 alone, 11 is added although
  // made by hand. A service without children adds nothing.
  for (uint32_t n : f)
    if (f.size() == 1 || !ts->Article(n).CreationManuelle) AFils.push_back(n);
}

// Holds the methods that a declared operation cannot express;
// DeclarationServiceStructureClassePrev supplies it through MethodesPropres. Its methods change
// data through the services rather than the tables, so that the declared hooks run.
class TMethodesStructureClassePrev : public TObjetInterfacable,
                                     public TNonApplicable_IServiceStructureClassePrev {
 public:
  TS_CLASSE(TMethodesStructureClassePrev, TObjetInterfacable)
  TS_INTERFACES(IServiceStructureClassePrev)
  explicit TMethodesStructureClassePrev(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void CreerDeServicePrevPourGenresDuree(uint32_t AService,
                                         const TypeGenresDureePrev& AGenres) override;
  void SupprimerDeServicePrevPourGenresDuree(uint32_t AService,
                                             const TypeGenresDureePrev& AGenres) override;
  void Regrouper(std::span<const uint32_t> AStructures, uint32_t& ANumeroStructure) override;
  void SupprimerLeRegroupement(uint32_t AStructure) override;

 private:
  // Creer and Supprimer are declared operations, not members written here. They have to be reached
  // through the base's service, which brings in DeuxPourDedoublee and SupprimerLiens.
  IPtr<IServiceStructureClassePrev> Moi() const {
    return ServiceRequis<IServiceStructureClassePrev>(FBase);
  }
  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

void TMethodesStructureClassePrev::CreerDeServicePrevPourGenresDuree(
    uint32_t AService, const TypeGenresDureePrev& AGenres) {
  TXiServicePrevisionnel* ts = FBase->XiServicePrevisionnel();
  TCustomXi::VerifierArticleExiste(ts, AService, true);
  // An exception from any creation leaves before Valider, so a service never keeps the needs of
  // only some of the kinds asked for.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TypeServicePrevisionnel s;
  ts->LireExistant(AService, s);
  for (TypeGenreDureePrev g : KGenres) {
    // An inactive service passes through the whole loop without creating anything, and without an
    // error.
    if (!AGenres.Contient(g) || s.Desactive) continue;
    // A zero duration means the service has no need of that kind. Asked for gdpClasse and
    // gdpReduite with only a class duration set, the loop makes one need and one link.
    if (TXiServicePrevisionnel::DureeEnreg(g, s) == TypeDuree()) continue;
    uint32_t n = 0, r = 0;
    // The need comes first because its new number n goes into the link. No count is given here;
    // for a split need the creation hook sets it.
    Moi()->Creer(s.NumeroDiscipline, g, KNombreStructuresNonDonne, n);
    ServiceRequis<IServiceRelationStructureServiceClassePrev>(FBase)->Creer(n, AService, r);
  }
  LPortee.Valider();
}

void TMethodesStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(
    uint32_t AService, const TypeGenresDureePrev& AGenres) {
  TCustomXi::VerifierArticleExiste(FBase->XiServicePrevisionnel(), AService, true);
  TXiRelationStructureServiceClassePrev* tl = FBase->XiRelationStructureServiceClassePrev();
  TXiStructureClassePrev* tb = FBase->XiStructureClassePrev();
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  for (uint32_t b : tl->ListerStructures(AService)) {
    TypeStructureClassePrev r;
    // Kinds outside AGenres stay untouched. Unlike the creation, the removal looks neither at the
    // durations nor at whether the service is active.
    if (!tb->Lire(b, r) || !AGenres.Contient(r.GenreDuree)) continue;
    // A need shared with other services must survive for them: if need 7 serves 3 and 4, removing
    // it for 3 drops one link and leaves 7 to 4.
    if (tl->ListerServices(b).size() > 1) {
      const uint32_t l = tl->ChercherRelation(b, AService);
      if (l != 0)
        ServiceRequis<IServiceRelationStructureServiceClassePrev>(FBase)->Supprimer(l);
      else
        Moi()->Supprimer(b);
    } else {
      // This service was the last user, so the need itself goes, and its deletion hook takes the
      // link.
      Moi()->Supprimer(b);
    }
  }
  LPortee.Valider();
}

void TMethodesStructureClassePrev::Regrouper(std::span<const uint32_t> AStructures,
                                             uint32_t& ANumeroStructure) {
  // Cleared at once, so that a refused grouping does not leave an earlier number with the caller.
  ANumeroStructure = 0;
  TXiStructureClassePrev* tb = FBase->XiStructureClassePrev();
  for (uint32_t b : AStructures) TCustomXi::VerifierArticleExiste(tb, b, false);
  TRequetesPrevisionnels* q = FBase->RequetesPrevisionnels();
  if (!q->SontToutesStructuresRegroupables(AStructures))
    throw EArgumentInvalide(Charger(RS_BesoinsNonRegroupables));
  TXiRelationStructureServiceClassePrev* tl = FBase->XiRelationStructureServiceClassePrev();
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The first need of the list is the one that survives and whose number is returned.
  const uint32_t T = AStructures.front();
  // The set removes repeats, and erasing T protects the kept need even if it is listed twice: 5,
  // 8, 5, 9 keeps 5 and deletes 8 and 9 once each.
  std::set<uint32_t> LAutres(AStructures.begin(), AStructures.end());
  LAutres.erase(T);
  std::set<uint32_t> LServices;
  for (uint32_t b : LAutres) {
    // The services must be collected before the deletion, which removes the links they are read
    // from.
    for (uint32_t s : tl->ListerServices(b)) LServices.insert(s);
    Moi()->Supprimer(b);
  }
  // A service that used several of the deleted needs appears once in the set and gets one link to
  // T.
  for (uint32_t s : LServices) {
    uint32_t r = 0;
    ServiceRequis<IServiceRelationStructureServiceClassePrev>(FBase)->Creer(T, s, r);
  }
  std::vector<uint32_t> LFils;
  // Read again after the new links, so that the children of T's own services and of the added ones
  // are both considered.
  for (uint32_t s : tl->ListerServices(T)) AjouterFilsAAligner(FBase, s, LFils);
  // Fewer than two children leave nothing to align, and the grouping ends there.
  if (LFils.size() > 1) {
    ServiceRequis<IServiceServicePrevisionnel>(FBase)->DetacherTableauDAlignement(
        LFils, true, OOT_AnnulerSiErreur);
    TXiServicePrevisionnel* ts = FBase->XiServicePrevisionnel();
    // Collected after the detaching step, which can change the children's alignments. Number 0
    // stands for no alignment and is left out.
    std::set<uint32_t> LAlignements;
    for (uint32_t f : LFils)
      if (const uint32_t a = ts->GetNumeroAlignement(f); a != 0) LAlignements.insert(a);
    if (LAlignements.empty()) throw EOperationNonApplicable(Charger(RS_AlignementImpossible));
    // The set is ordered, so the lowest number becomes the target: from 12, 4 and 9, the target is
    // 4 and the sources are 9 and 12. A single alignment leaves no source and needs no merging.
    const uint32_t LCible = *LAlignements.begin();
    LAlignements.erase(LCible);
    const std::vector<uint32_t> LSources(LAlignements.begin(), LAlignements.end());
    // The child with the lowest number decides the level used to choose the colour; level 0 is
    // passed when its class cannot be read.
    const uint32_t LPremier = *std::min_element(LFils.begin(), LFils.end());
    TypeClassePrev k;
    const uint32_t LNiveau =
        FBase->XiClassePrev()->Lire(ts->Article(LPremier).NumeroClassePrev, k) ? k.NumeroNiveau : 0;
    if (!LSources.empty())
      ServiceRequis<IServiceAlignementPrevisionnel>(FBase)->RegrouperTableauAvecCible(
          LSources, LCible, q->MatiereCommuneDesAlignements(LSources),
          int32_t(q->CouleurLaMoinsUtilisee(LNiveau)), OOT_AnnulerSiErreur);
  }
  ANumeroStructure = T;
  LPortee.Valider();
}

void TMethodesStructureClassePrev::SupprimerLeRegroupement(uint32_t AStructure) {
  TXiStructureClassePrev* tb = FBase->XiStructureClassePrev();
  TCustomXi::VerifierArticleExiste(tb, AStructure, false);
  TXiRelationStructureServiceClassePrev* tl = FBase->XiRelationStructureServiceClassePrev();
  // Kept as a copy, since deleting the need below also deletes these links.
  std::vector<uint32_t> l = tl->ListerServices(AStructure);
  if (l.size() < 2) throw EArgumentInvalide(Charger(RS_BesoinNonRegroupement));
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Read before the deletion, after which the record is no longer there to give its kind.
  const TypeGenreDureePrev g = tb->Article(AStructure).GenreDuree;
  // Duplicates go so that each service gets a single new need: 4, 3, 4 becomes 3, 4.
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  Moi()->Supprimer(AStructure);
  std::vector<uint32_t> LFils;
  for (uint32_t s : l) {
    // The usual creation rules apply: a service that is inactive or has no duration of kind g ends
    // up without a need of its own.
    Moi()->CreerDeServicePrevPourGenresDuree(s, TypeGenresDureePrev{g});
    AjouterFilsAAligner(FBase, s, LFils);
  }
  // A single child is enough here, whereas Regrouper needs two, because detaching does not depend
  // on a second one.
  if (!LFils.empty())
    ServiceRequis<IServiceServicePrevisionnel>(FBase)->DetacherTableauDAlignement(
        LFils, true, OOT_AnnulerSiErreur);
  LPortee.Valider();
}

}  // namespace service_structure_classe_prev

const TDeclarationService& DeclarationServiceStructureClassePrev() {
  using enum TypeOperationDeclaree;
  using namespace service_structure_classe_prev;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const TDeclarationService d{
      .Nom = u"TServiceStructureClassePrev",
      .Interface = IServiceStructureClassePrev::IID,
      .Table = &Structures,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &DeuxPourDedoublee},
                     {.Methode = u"ModifierDiscipline",
                      .Genre = Modification,
                      .Champ = u"NumeroDiscipline"},
                     {.Methode = u"ModifierDisciplineTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroDiscipline",
                      .Tableau = true},
                     {.Methode = u"ModifierEffectif", .Genre = Modification},
                     {.Methode = u"ModifierNombreStructures", .Genre = Modification},
                     {.Methode = u"ModifierNombreStructuresTableau",
                      .Genre = Modification,
                      .Champ = u"NombreStructures",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens}},
      .Liens = {{u"Creer", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines},
                {u"CreerDeServicePrevPourGenresDuree", u"ANumeroServicePrev", &Services},
                {u"SupprimerDeServicePrevPourGenresDuree", u"ANumeroServicePrev", &Services}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The methods object is bound to the base it is created for.
        return Nouveau<TMethodesStructureClassePrev>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStructureClassePrev);

}  // namespace tessaron
