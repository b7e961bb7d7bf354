// The service of the pupils' subjects (options), each at a rank per year
// genre: the frame's creations, setters and deletions; the subject and its
// election mode rewritten together; one subject for many pupils at the same
// rank; a subject given to a pupil at a rank, replacing the one there. The
// table's unique keys refuse a subject twice or a rank twice for a pupil and
// a year genre. Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

// Most operations are only described in a declaration that the service frame carries out, and the
// code here adds what the frame cannot derive. One hook rewrites subject and election mode
// together, for a single row and for each row of an array. Two methods with logic of their own,
// the creation for many pupils and the addition to one pupil, live in a class the declaration
// receives through a factory. Both go back through the declared service for their writes, so they
// end in the same creation and the same hook as a direct call.
TS_RESOURCESTRING(RS_CreationTableauPartielleAPartirEleve,
                  u"Erreur à l'affectation des options des élèves");

// The array result of one subject given to many pupils: its elements are pupils.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
 public:
  TS_CLASSE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau)
  explicit TResultatBaseCreationTableauPartielleAPartirEleve(bool = true) {}
  UString GetMessage() override { return Charger(RS_CreationTableauPartielleAPartirEleve); }
};
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve);

namespace relation_matiere_eleve {

// Ranks a pupil's subjects are created at, at most.
constexpr uint32_t KOrdreMaximum = 12;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMatiereEleve>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;

// The subject checked (0 refused), then the row read, both fields set, written.
void ModifierMatiereEtModalite(TAppelDeclare& AAppel) {
  TXiRelationMatiereEleve* t = AAppel.Base->XiRelationMatiereEleve();
  const uint32_t LMatiere = Parametre<uint32_t>(AAppel, u"ANumeroMatiere");
  // The subject comes first, then the row: a refusal of either leaves the row as it was.
  TCustomXi::VerifierArticleExiste(AAppel.Base->XiMatiere(), LMatiere, false);
  TCustomXi::VerifierArticleExiste(t, AAppel.Numero, false);
  // The row is read as a copy and written once with both fields, so the table never holds the new
  // subject with the old mode.
  TypeRelationMatiereEleve r = t->Article(AAppel.Numero);
  r.NumeroMatiere = LMatiere;
  r.ModaliteDElection = Parametre<TypeModaliteDElection>(AAppel, u"AModaliteDElection");
  t->Modifier(AAppel.Numero, r);
}

// Overrides the two methods that need code; the interface's other methods come from the
// TNonApplicable base, since the declaration below describes them to the frame.
class TPropresRelationMatiereEleve : public TObjetInterfacable,
                                     public TNonApplicable_IServiceRelationMatiereEleve {
 public:
  TS_CLASSE(TPropresRelationMatiereEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationMatiereEleve)
  explicit TPropresRelationMatiereEleve(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Hands each pupil to Creer and notes the number of the row made. When Creer throws for a pupil
  // nothing is added for that one, so ARelationsCrees can be shorter than ATableauEleves and its
  // positions do not match the pupils': with pupils 4, 7, 9 and 7 failing in a run that goes on,
  // it holds two numbers, for 4 and 9.
  IPtr<IResultat> CreerDepuisTableauEleves(uint32_t ANumeroMatiere,
                                           std::span<const uint32_t> ATableauEleves,
                                           uint32_t AOrdre, const TypeGenreAnnee& AGenreAnnee,
                                           const TypeModaliteDElection& AModaliteDElection,
                                           std::vector<uint32_t>& ARelationsCrees,
                                           const TypeOptionOperationTableau& AOption) override {
    ARelationsCrees.clear();
    // Checked once, outside the callback: a bad subject fails the whole call instead of appearing
    // as one failure per pupil.
    TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), ANumeroMatiere, false);
    IPtr<IServiceRelationMatiereEleve> s = Service();
    return ExecuterSurTableauEnNiveaux(
        FBase, IPtr<IResultat>(Nouveau<TResultatBaseCreationTableauPartielleAPartirEleve>()),
        FBase->XiEleve(), ATableauEleves, AOption,
        [&](uint32_t LEleve) {
          uint32_t n = 0;
          s->Creer(ANumeroMatiere, LEleve, AOrdre, AGenreAnnee, AModaliteDElection, n);
          ARelationsCrees.push_back(n);
        },
        false);
  }

  // Ends in one of three ways: nothing when the pupil already has the subject, a rewrite of the
  // row at that rank, or a new row. ANumeroCree is set only by the last. With subject 8 at rank 3,
  // adding subject 5 at rank 3 turns that row into subject 5 and leaves ANumeroCree at 0.
  void AjouterMatiereALEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                             const TypeGenreAnnee& AGenreAnnee,
                             const TypeModaliteDElection& AModaliteDElection,
                             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TXiRelationMatiereEleve* t = FBase->XiRelationMatiereEleve();
    // The rank takes no part in this search: a pupil who has the subject at rank 2 keeps it there
    // when rank 4 is asked for.
    if (t->ChercherRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
    IPtr<IServiceRelationMatiereEleve> s = Service();
    if (const uint32_t LAuRang = RelationAuRang(ANumeroEleve, AGenreAnnee, AOrdre)) {
      s->ModifierMatiere(LAuRang, ANumeroMatiere, AModaliteDElection);
      return;
    }
    // The limit bears on new rows of this method only: rank 12 passes, 13 throws. It comes after
    // the replacement, so a row already standing at a higher rank can still change subject.
    if (AOrdre > KOrdreMaximum) throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
    s->Creer(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, ANumeroCree);
  }

 private:
  // The service as its callers get it, not this object, whose Creer and ModifierMatiere are the
  // base's non-applicable ones.
  IPtr<IServiceRelationMatiereEleve> Service() const {
    return ServiceRequis<IServiceRelationMatiereEleve>(FBase);
  }
  // The pupil's row at that rank for the year genre, 0 when none.
  uint32_t RelationAuRang(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre) const {
    TXiRelationMatiereEleve* t = FBase->XiRelationMatiereEleve();
    // Looks at the first row alone, which relies on the list running upwards from AOrdre. With
    // rows at ranks 1 and 3 and rank 2 asked for, the first row is the one at 3, so the answer is
    // 0.
    for (uint32_t n : t->ListerRelationsDeLEleveDepuisOrdre(AEleve, AGenreAnnee, AOrdre)) {
      if (t->Article(n).Ordre == AOrdre) return n;
      break;
    }
    return 0;
  }

  // Borrowed from the caller of the factory and not released here.
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationMatiereEleve>(ABase));
}

}  // namespace relation_matiere_eleve

const TDeclarationService& DeclarationServiceRelationMatiereEleve() {
  using enum TypeOperationDeclaree;
  using namespace relation_matiere_eleve;
  // Built at the first call and kept, so each caller gets the same object. The two ModifierMatiere
  // entries share a hook that takes its row from AAppel.Numero, so the array form needs no code of
  // its own.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMatiereEleve",
      .Interface = IServiceRelationMatiereEleve::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierMatiere",
                      .Genre = Modification,
                      .Remplacer = &ModifierMatiereEtModalite},
                     {.Methode = u"ModifierMatiereTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &ModifierMatiereEtModalite},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"ModifierOrdreTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true},
                     {.Methode = u"ModifierGenreAnnee", .Genre = Modification},
                     {.Methode = u"ModifierGenreAnneeTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true}},
      .Liens = {{u"Creer", u"ANumeroMatiere", &Matieres},
                {u"Creer", u"ANumeroEleve", &Eleves},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres},
                {u"ModifierMatiereTableau", u"ANumeroMatiere", &Matieres},
                {u"CreerDepuisTableauEleves", u"ANumeroMatiere", &Matieres},
                {u"CreerDepuisTableauEleves", u"ATableauEleves.Elements", &Eleves},
                {u"CreerDepuisTableauEleves", u"ARelationsCrees.Elements", &Relations},
                {u"AjouterMatiereALEleve", u"ANumeroMatiere", &Matieres},
                {u"AjouterMatiereALEleve", u"ANumeroEleve", &Eleves},
                {u"AjouterMatiereALEleve", u"ANumeroCree", &Relations}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMatiereEleve);

}  // namespace tessaron
