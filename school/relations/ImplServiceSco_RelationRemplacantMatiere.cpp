// The service of the subjects a substitute teaches: creation, deletion, the
// array deletion whose successes are not counted, and three ways of linking
// a teacher (every subject, the subjects of his courses, given subjects),
// each in a level of its own and ending with the teacher made a potential
// substitute, each with its array over teachers. The table refuses a second
// link of a pair, the placeholder teacher and the placeholder subject. Main
// thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationRemplacantMatiere.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_remplacant_matiere {

// Joins two halves of one service: a declaration that describes plain creation and deletion as
// data, and a class that writes the linking methods by hand. Each method for a single teacher
// gives its linking step to Affecter, which surrounds it with the teacher check, the level and the
// substitute flag. Each method for several teachers gives the matching single-teacher call to
// ParProfesseur. Rows are created and deleted through the service rather than straight in the
// table, so a link made here follows the same path as a direct call to Creer.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationRemplacantMatiere>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

class TMethodesRelationRemplacantMatiere : public TObjetInterfacable,
                                           public TNonApplicable_IServiceRelationRemplacantMatiere {
 public:
  TS_CLASSE(TMethodesRelationRemplacantMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationRemplacantMatiere)
  explicit TMethodesRelationRemplacantMatiere(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override {
    Affecter(ANumeroProfesseur, [&] {
      TXiMatiere* m = B->XiMatiere();
      TXiRelationRemplacantMatiere* r = B->XiRelationRemplacantMatiere();
      std::vector<uint32_t> LMatieres = m->GetNumerosArticles();
      // Sorted so that links are created in ascending subject number, whatever order the table
      // lists its rows in.
      std::ranges::sort(LMatieres);
      // The placeholder and the subjects already linked are skipped because the table would refuse
      // them, and that exception would undo the whole step. With subjects 1 to 4, where 1 is the
      // placeholder and 3 is already linked, only 2 and 4 are created. Calling again then creates
      // nothing.
      for (uint32_t LMatiere : LMatieres)
        if (LMatiere != m->NumeroMatiereVide() &&
            r->ChercherRelation(ANumeroProfesseur, LMatiere) == 0)
          Lier(ANumeroProfesseur, LMatiere);
    });
  }
  IPtr<IResultat> AffecterToutesLesMatieresAuxProfesseurs(
      std::span<const uint32_t> ANumerosProfesseurs,
      const TypeOptionOperationTableau& AOption) override {
    return ParProfesseur(ANumerosProfesseurs, AOption,
                         [&](uint32_t p) { Service()->AffecterToutesLesMatieresAuProfesseur(p); });
  }

  // The links there were go first, whatever their subject.
  void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) override {
    Affecter(ANumeroProfesseur, [&] {
      // This must come before the creations: a link left in place would make Lier fail on the same
      // pair. A teacher linked to 5 and 8 whose courses are in 8 and 9 loses both links, then
      // receives 8 and 9. One without such courses ends with no link, yet Affecter still makes him
      // a potential substitute.
      Service()->SupprimerTableau(
          B->XiRelationRemplacantMatiere()->ListerParRemplacant(ANumeroProfesseur),
          OOT_AnnulerSiErreur);
      TypeEnsembleCardinal LMatieres;
      B->XiRelationCoursRessource()->MatieresDuProfesseur(
          ANumeroProfesseur, TypeStatutsCours{TypeStatutCours::EnseignementNormal}, LMatieres, true,
          TypeDomaine());
      std::vector<uint32_t> v = LMatieres.GetItems();
      std::ranges::sort(v);
      for (uint32_t LMatiere : v) Lier(ANumeroProfesseur, LMatiere);
    });
  }
  IPtr<IResultat> AffecterLesMatieresEnseigneesAuxProfesseurs(
      std::span<const uint32_t> ANumerosProfesseurs,
      const TypeOptionOperationTableau& AOption) override {
    return ParProfesseur(ANumerosProfesseurs, AOption, [&](uint32_t p) {
      Service()->AffecterLesMatieresEnseigneesAuProfesseur(p);
    });
  }

  // A subject already linked fails the whole call ("Cet article existe
  // déjà"), the links made before it undone.
  void AffecterMatieresAuProfesseur(std::span<const uint32_t> ANumerosMatieres,
                                    uint32_t ANumeroProfesseur) override {
    // Links to subjects outside the list stay, unlike in the method based on courses. A number
    // given twice fails like one already linked: with 4, 4 the second Lier is refused and the
    // first is undone. An empty list creates nothing but still sets the flag.
    Affecter(ANumeroProfesseur, [&] {
      for (uint32_t LMatiere : ANumerosMatieres) Lier(ANumeroProfesseur, LMatiere);
    });
  }
  IPtr<IResultat> AffecterMatieresAuxProfesseurs(
      std::span<const uint32_t> ANumerosMatieres, std::span<const uint32_t> ANumerosProfesseurs,
      const TypeOptionOperationTableau& AOption) override {
    // The same subjects are tried for each teacher, so one who already has a link to one of them
    // fails as an element of the array, and AOption governs how the array goes on.
    return ParProfesseur(ANumerosProfesseurs, AOption, [&](uint32_t p) {
      Service()->AffecterMatieresAuProfesseur(ANumerosMatieres, p);
    });
  }

 private:
  // The whole service, not this object: Creer and SupprimerTableau are described by the
  // declaration and not overridden in this class, so they have to be reached through the
  // interface.
  IPtr<IServiceRelationRemplacantMatiere> Service() const {
    return ServiceRequis<IServiceRelationRemplacantMatiere>(B);
  }
  void Lier(uint32_t AProfesseur, uint32_t AMatiere) {
    // Creer requires somewhere to put the new link's number; no caller here needs it, so it is
    // dropped.
    uint32_t LCree = 0;
    Service()->Creer(AProfesseur, AMatiere, LCree);
  }
  // ALier in a level of its own, then the teacher made a potential
  // substitute when he is not one yet.
  template <class F>
  void Affecter(uint32_t AProfesseur, F&& ALier) {
    // Checked before the level is opened, so an unknown teacher is refused before ALier writes or
    // deletes anything.
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
    // Leaving the function by an exception skips Valider, and the scope's end then undoes what was
    // written since this line. It must therefore be opened before ALier runs.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ALier();
    // Inside the level, so that the links and the flag stand or fall together. Reading it first
    // avoids a needless modification.
    if (!B->XiProfesseur()->GetRemplacantPotentiel(AProfesseur))
      ServiceRequis<IServiceProfesseur>(B)->ModifierRemplacantPotentiel(AProfesseur, true);
    LPortee.Valider();
  }
  // The array loop over teachers, successes not counted.
  template <class F>
  IPtr<IResultat> ParProfesseur(std::span<const uint32_t> AProfesseurs,
                                TypeOptionOperationTableau AOption, F&& AOperation) {
    // The operation calls back into the service, so each teacher also passes through Affecter,
    // whose level nests in the one opened for him by this loop.
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiProfesseur(), AProfesseurs, AOption, AOperation, false);
  }

  // Not owned: the base must outlive this object, which keeps no other state between calls.
  TBaseXiSco* B;
};

}  // namespace relation_remplacant_matiere

const TDeclarationService& DeclarationServiceRelationRemplacantMatiere() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_remplacant_matiere;
  // Built on the first call and kept, so the returned reference stays valid. Methods and
  // parameters are named as text and must be renamed here along with the interface. The linking
  // methods appear under Liens for the control of their numbers, but not under Operations, since
  // their bodies come from MethodesPropres.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRemplacantMatiere",
      .Interface = IServiceRelationRemplacantMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroRemplacant", &Professeurs, Existant},
                {u"Creer", u"ANumeroMatiere", &Matieres, Existant},
                {u"AffecterToutesLesMatieresAuProfesseur", u"ANumeroProfesseur", &Professeurs},
                {u"AffecterToutesLesMatieresAuxProfesseurs", u"ANumerosProfesseurs.Elements",
                 &Professeurs},
                {u"AffecterLesMatieresEnseigneesAuProfesseur", u"ANumeroProfesseur", &Professeurs},
                {u"AffecterLesMatieresEnseigneesAuxProfesseurs", u"ANumerosProfesseurs.Elements",
                 &Professeurs},
                {u"AffecterMatieresAuProfesseur", u"ANumerosMatieres.Elements", &Matieres},
                {u"AffecterMatieresAuProfesseur", u"ANumeroProfesseur", &Professeurs},
                {u"AffecterMatieresAuxProfesseurs", u"ANumerosMatieres.Elements", &Matieres},
                {u"AffecterMatieresAuxProfesseurs", u"ANumerosProfesseurs.Elements", &Professeurs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationRemplacantMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationRemplacantMatiere);

}  // namespace tessaron
