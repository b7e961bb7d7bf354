// The forecast alignments service of a base (IServiceAlignementPrevisionnel),
// called by the clients. The setters check existence alone (a subject is
// required); a deletion first deletes the alignment's subject alignments
// (each detaching its services and deleting its teacher forecasts) and its
// forecast courses. The merge moves the source's subject alignments,
// teacher forecasts (the wished teachers of both sides once each, as many
// unwished ones as the larger side had) and services to the target, deletes
// the source with its course, and gives the target the common level, the
// subject and the colour; every check comes before the first change, and a
// source that is its own target is refused. Rights are checked at dispatch.
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace service_alignement_prev {

TS_RESOURCESTRING(RS_RegroupementSurLuiMeme, u"Un alignement ne peut être regroupé avec lui-même");

// Runs before each deletion of an alignment, including the one that ends a merge. The subject
// alignments are deleted through their service, whose own hook detaches the forecast services and
// deletes the teacher forecasts; deleting the rows in the table directly would skip that.
void LibererAlignement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  constexpr auto O = OOT_AnnulerSiErreur;
  const std::vector<uint32_t> LMatieres =
      B->XiAlignementMatierePrevisionnel()->ListerParAlignement(a.Numero);
  if (!LMatieres.empty())
    ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->SupprimerTableau(LMatieres, O);
  // Selected on the field itself, so every course naming the alignment is taken, not just the one
  // ChercherDAlignement would give. In a merge the source's course is already deleted by then, and
  // the list may be empty.
  const std::vector<uint32_t> LCours =
      ArticlesDontChampVaut(B->XiCoursPrevisionnel(), u"NumeroAlignementPrev", a.Numero);
  if (!LCours.empty()) ServiceRequis<IServiceCoursPrevisionnel>(B)->SupprimerTableau(LCours, O);
}

// Holds the one method written by hand, RegrouperAvecCible; the other methods of the interface
// come from the TNonApplicable_ base here, and the declaration below describes the operations that
// need no code of their own.
class TMethodesAlignementPrev : public TObjetInterfacable,
                                public TNonApplicable_IServiceAlignementPrevisionnel {
 public:
  TS_CLASSE(TMethodesAlignementPrev, TObjetInterfacable)
  TS_INTERFACES(IServiceAlignementPrevisionnel)
  explicit TMethodesAlignementPrev(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel,
                          uint32_t ANumeroAlignementsPrevisionnelCible, uint32_t ANumeroMatiere,
                          int32_t ACouleur) override;

 private:
  // The teacher forecasts of the target's subject alignment rebuilt from
  // both sides'.
  void FusionnerProfesseurs(uint32_t ASource, uint32_t ACible, uint32_t ACoursCible);
  // Borrowed: nothing here frees it, so the base must outlive the object.
  TBaseXiSco* FBase;
};

// Example: the source has teacher 5 and two rows without a wish, the target has 5, 8 and one
// without. The counts are 2 and 1, so the target ends with two unwished rows plus 5 and 8, four in
// all. The source's own rows are left alone; they go when the source is deleted.
void TMethodesAlignementPrev::FusionnerProfesseurs(uint32_t ASource, uint32_t ACible,
                                                   uint32_t ACoursCible) {
  TXiProfesseurPrevisionnel* tp = FBase->XiProfesseurPrevisionnel();
  TXiClientServeur_* LProfs = FBase->XiProfesseur();
  // Filled by both calls of Compter, so a teacher wished on both sides is kept once.
  std::set<uint32_t> LSouhaites;
  auto Compter = [&](uint32_t AMatiere) {
    uint32_t LSansSouhait = 0;
    for (uint32_t p : tp->ListerParAlignementMatiere(AMatiere)) {
      const uint32_t s = tp->Article(p).NumeroProfSouhaite;
      // A wished teacher who no longer exists counts as no wish, so the place is kept without the
      // dead number.
      if (s != 0 && LProfs->ArticleExiste(s))
        LSouhaites.insert(s);
      else
        ++LSansSouhait;
    }
    return LSansSouhait;
  };
  // Both sides are counted before the target's rows are deleted below; afterwards its wishes could
  // no longer be read.
  const uint32_t i = Compter(ASource), j = Compter(ACible);
  IPtr<IServiceProfesseurPrevisionnel> s = ServiceRequis<IServiceProfesseurPrevisionnel>(FBase);
  const std::vector<uint32_t> LAnciens = tp->ListerParAlignementMatiere(ACible);
  if (!LAnciens.empty()) s->SupprimerTableau(LAnciens, OOT_AnnulerSiErreur);
  uint32_t n = 0;
  // The larger count, not the sum: places without a wish on both sides are taken as the same ones.
  // The 0 stands for no wished teacher, and n is only there to receive Creer's output.
  for (uint32_t k = 0; k < std::max(i, j); ++k) s->Creer(ACible, ACoursCible, 0, n);
  for (uint32_t p : LSouhaites) s->Creer(ACible, ACoursCible, p, n);
}

// A is the source, C the target, M the subject and K the colour the target ends with. Teacher
// forecasts and services are moved one subject alignment at a time, then the source is deleted,
// and the target's level and record are written last.
void TMethodesAlignementPrev::RegrouperAvecCible(uint32_t A, uint32_t C, uint32_t M, int32_t K) {
  TXiAlignementPrevisionnel* ta = FBase->XiAlignementPrevisionnel();
  TXiCoursPrevisionnel* tc = FBase->XiCoursPrevisionnel();
  // Every check before the first change.
  if (C != 0) TCustomXi::VerifierArticleExiste(ta, C, false);
  TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), M, false);
  TCustomXi::VerifierArticleExiste(ta, A, false);
  // The source's deletion would take the target's course and the target.
  if (A == C) throw EArgumentInvalide(Charger(RS_RegroupementSurLuiMeme));
  // Both alignments must have a course: the target's receives the rebuilt teacher forecasts and
  // the level, the source's is deleted. Either one missing refuses the merge before anything is
  // written.
  const uint32_t LCoursCible = tc->ChercherDAlignement(C);
  const uint32_t LCoursSource = tc->ChercherDAlignement(A);
  TCustomXi::VerifierArticleExiste(tc, LCoursCible, false);
  TCustomXi::VerifierArticleExiste(tc, LCoursSource, false);

  // Everything down to Valider belongs to this scope; an exception from any service leaves it
  // without validating.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiAlignementMatierePrevisionnel* tm = FBase->XiAlignementMatierePrevisionnel();
  for (uint32_t SA : tm->ListerParAlignement(A)) {
    // The list is read once, while the loop changes tables through services, so a number that has
    // gone meanwhile is passed over.
    if (!tm->ArticleExiste(SA)) continue;
    const uint32_t LMatiere = tm->Article(SA).NumeroMatiere;
    // The target's alignment for the same subject is reused if there is one; otherwise Creer makes
    // it and puts its number in TA.
    uint32_t TA = tm->Chercher(LMatiere, C);
    if (TA == 0)
      ServiceRequis<IServiceAlignementMatierePrevisionnel>(FBase)->Creer(LMatiere, C, TA);
    FusionnerProfesseurs(SA, TA, LCoursCible);
    // The services must move before the source is deleted, since that deletion sets the link of
    // those still attached to 0 and they would be lost to the target.
    const std::vector<uint32_t> LServices =
        FBase->XiServicePrevisionnel()->ListerParAlignementMatiere(SA);
    if (!LServices.empty())
      ServiceRequis<IServiceServicePrevisionnel>(FBase)
          ->ModifierAlignementMatierePrevisionnelTableau(LServices, TA, OOT_AnnulerSiErreur);
  }
  ServiceRequis<IServiceCoursPrevisionnel>(FBase)->Supprimer(LCoursSource);
  // Through the service, so that LibererAlignement runs and removes the source's subject
  // alignments with their old teacher forecasts.
  ServiceRequis<IServiceAlignementPrevisionnel>(FBase)->Supprimer(A);
  // Asked after the services have moved and the source is gone, so the answer is about the merged
  // target. It is signed: a negative result such as -1 must be stored as 0, as the bare cast would
  // make it 4294967295.
  const int64_t LNiveau = FBase->RequetesPrevisionnels()->GetNiveauCommun(C);
  ServiceRequis<IServiceCoursPrevisionnel>(FBase)->ModifierNiveau(
      LCoursCible, LNiveau > 0 ? uint32_t(LNiveau) : 0);
  // Read afresh after the service calls above, then only two fields are changed, so whatever those
  // calls wrote to the record is kept.
  TypeAlignementPrevisionnel r;
  ta->LireExistant(C, r);
  r.NumeroMatiere = M;
  r.Couleur = K;
  ta->Modifier(C, r);
  LPortee.Valider();
}

// The array variant: each source merged in turn.
void Regrouper(TAppelDeclare& a) {
  // Called with one source in a.Numero, and each call opens its own transaction scope in
  // RegrouperAvecCible. Parameters are fetched by name and cast unchecked, so names and types must
  // match the interface; the target is spelled ANumeroAlignementPrevisionnelCible here but
  // ANumeroAlignementsPrevisionnelCible in the single method.
  ServiceRequis<IServiceAlignementPrevisionnel>(a.Base)->RegrouperAvecCible(
      a.Numero, *static_cast<const uint32_t*>(a.Parametre(u"ANumeroAlignementPrevisionnelCible")),
      *static_cast<const uint32_t*>(a.Parametre(u"ANumeroMatiere")),
      *static_cast<const int32_t*>(a.Parametre(u"ACouleur")));
}

// Alignements serves both as the service's table and as the table the merge targets are checked
// against.
constexpr auto& Alignements = TableSco<&TBaseXiSco::XiAlignementPrevisionnel>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

}  // namespace service_alignement_prev

// Ties the pieces together: plain operations are described as data, both deletions name
// LibererAlignement as their prior step, and RegrouperTableauAvecCible is replaced by Regrouper.
// RegrouperAvecCible is not among the operations, since MethodesPropres supplies it, but it still
// has entries in Liens. Those entries for the merges name no control kind, unlike the Existant
// ones of Creer and ModifierMatiere.
const TDeclarationService& DeclarationServiceAlignementPrevisionnel() {
  using enum TypeOperationDeclaree;
  using namespace service_alignement_prev;
  static const TDeclarationService d{
      .Nom = u"TServiceAlignementPrevisionnel",
      .Interface = IServiceAlignementPrevisionnel::IID,
      .Table = &Alignements,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierMatiere",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiere",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierMatiereTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiere",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierCouleur",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"RegrouperTableauAvecCible",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &Regrouper},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererAlignement},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererAlignement}},
      .Liens = {{u"Creer", u"ANumeroMatiere", &Matieres, TypeControleLien::Existant},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres, TypeControleLien::Existant},
                {u"ModifierMatiereTableau", u"ANumeroMatiere", &Matieres,
                 TypeControleLien::Existant},
                {u"RegrouperAvecCible", u"ANumeroAlignementsPrevisionnelCible", &Alignements},
                {u"RegrouperAvecCible", u"ANumeroMatiere", &Matieres},
                {u"RegrouperTableauAvecCible", u"ANumeroAlignementPrevisionnelCible", &Alignements},
                {u"RegrouperTableauAvecCible", u"ANumeroMatiere", &Matieres}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes a new object at each call, bound to the base it is given; the declaration itself
        // is static and must hold nothing of a particular base.
        return Nouveau<TMethodesAlignementPrev>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAlignementPrevisionnel);

}  // namespace tessaron
