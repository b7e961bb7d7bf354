// The service of the pupils' results on competence items: creation from a
// record, from fields or from a list (the list skips the pillar check), the
// setters and the deletions, each leaving a frozen result as it is without
// failure (VerrouResultatsCompetences.h). A creation takes today's lock
// date; its pupil, item and pillar record must exist, the item's pillar
// being the record's. The author a teacher's or staff member's connection
// writes is its own. No level of its own beyond the frame's. Main thread only.
#include <span>

#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurDeclare.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/relations/VerrouResultatsCompetences.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {

namespace relation_eleve_competence {

using TRes = TypeRelationEleveCompetence;

// Checks the creation of pupils' results on competence items and hands the other operations to the
// lock templates through the declaration at the end. Creation from a record or from fields shares
// one hook, which verifies the linked rows, sets the lock date and compares pillars, before the
// author is settled in a way proper to each form. The list creation bypasses those hooks: it calls
// the same preparation itself, resolves the author and writes straight to the table. The
// preparation has to come before the pillar comparison, which relies on the pillar record
// existing.
constexpr auto& Resultats = TableSco<&TBaseXiSco::XiRelationEleveCompetence>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Competences = TableSco<&TBaseXiSco::XiCompetence>;
constexpr auto& RelationsPilier = TableSco<&TBaseXiSco::XiRelationElevePilierDeCompetence>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// 0 is refused without asking the table and raises the same exception as a number that is not
// found.
void Exister(TXiClientServeur_* ATable, uint32_t ANumero) {
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero))
    throw EExceptionArticleInexistant(ATable, ANumero);
}

// The pupil, the item and the pillar record exist; the lock date set.
void Preparer(TBaseXiSco* B, TRes& r) {
  Exister(B->XiEleve(), r.NumeroEleve);
  Exister(B->XiCompetence(), r.NumeroCompetence);
  Exister(B->XiRelationElevePilierDeCompetence(), r.NumeroRelationElevePilier);
  // Overwrites whatever lock date the incoming record carried, and is reached only once the three
  // rows are known to exist.
  r.DateVerrou = DateVerrouDuJour(B);
}

// The item's element belongs to the record's pillar.
void ControlerPilier(TBaseXiSco* B, const TRes& r) {
  // Goes from the item to its element, then to that element's pillar. An item whose element
  // belongs to pillar 3 passes with a pupil record of pillar 3 and is refused with one of pillar
  // 4.
  const TypeCompetence* c = B->XiCompetence()->TrouverArticle(r.NumeroCompetence);
  // A missing item gives a null element, so the single test below covers a missing item and a
  // missing element alike.
  const TypeElementPilierDeCompetence* e =
      c ? B->XiElementPilierDeCompetence()->TrouverArticle(c->NumeroElementPilierDeCompetence)
        : nullptr;
  // Read by number without a test, so Preparer must have checked the pillar record first.
  const uint32_t LPilier = B->XiRelationElevePilierDeCompetence()->GetNumeroPilierDeCompetence(
      r.NumeroRelationElevePilier);
  // The null test comes first and guards the read of the element's pillar. The refusal is a
  // business error result, raised before the row is created.
  if (!e || e->NumeroPilierDeCompetence != LPilier)
    throw EResultat(Nouveau<TResultatErreurLogiqueMetier>());
}

void AvantCreation(TAppelDeclare& AAppel) {
  // A reference to the record being created, so the lock date set by Preparer is part of what is
  // inserted.
  TRes& r = *static_cast<TRes*>(AAppel.Enregistrement);
  Preparer(AAppel.Base, r);
  ControlerPilier(AAppel.Base, r);
}
void AvantCreationSurModele(TAppelDeclare& AAppel) {
  AvantCreation(AAppel);
  // Settled after the checks. Here the author comes with the model record, whereas
  // AvantCreationChamps takes it from the call's parameters.
  ImposerAuteurDuModele<TRes>(AAppel);
}
void AvantCreationChamps(TAppelDeclare& AAppel) {
  AvantCreation(AAppel);
  // The author is passed as parameters of the call and is put into the record here, once the
  // shared checks have passed.
  AuteurDesParametres(AAppel, *static_cast<TRes*>(AAppel.Enregistrement));
}

// Carries CreerListe alone; the other operations of the service are declared to the frame below.
class TPropresRelationEleveCompetence : public TObjetInterfacable,
                                        public TNonApplicable_IServiceRelationEleveCompetence {
 public:
  TS_CLASSE(TPropresRelationEleveCompetence, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveCompetence)
  explicit TPropresRelationEleveCompetence(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Each record in order, without the pillar check; the numbers made are
  // not returned.
  void CreerListe(std::span<const TypeRelationEleveCompetence> ATableau) override {
    // An empty list writes nothing. An exception on one record ends the loop: the later ones are
    // not tried, and undoing the earlier ones rests with the frame's level, as none is opened
    // here.
    for (const TRes& x : ATableau) {
      // Works on a copy because the caller's records are read-only and four of the fields may
      // change.
      TRes r = x;
      // Clears the number the record came with, so a record copied from an existing result is not
      // created under that result's number.
      r.Ident = 0;
      Preparer(FBase, r);
      // The author named in the record is only a request. If a teacher's connection sends a record
      // naming a colleague, the teacher's own kind and number are written.
      const TypeAuteurRequete a = AuteurDeLAppel(FBase, r.GenreIndividu, r.NumeroIndividu);
      r.GenreIndividu = a.Genre;
      r.NumeroIndividu = a.Numero;
      // Goes to the table directly, so AvantCreation does not run; this is why Preparer is called
      // in the loop.
      FBase->XiRelationEleveCompetence()->CreerArticle(r);
    }
  }

 private:
  TBaseXiSco* FBase;
};

// Used by the declaration to obtain the object that carries CreerListe, bound to the given base.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveCompetence>(ABase));
}

}  // namespace relation_eleve_competence

const TDeclarationService& DeclarationServiceRelationEleveCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_competence;
  // A pointer to the function, not its result: the three author links share it and the type
  // information is fetched when it is called.
  const TInfoType* (*LAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  // Built once, on the first call. Level, date, import flag, pillar record and deletions keep the
  // frame's write behind a lock hook, while the two author setters replace that write.
  // ZeroOuExistant lets a level of 0 through but not the number of a missing level. A new setter
  // needs one of the lock hooks too, or it would change frozen results.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveCompetence",
      .Interface = IServiceRelationEleveCompetence::IID,
      .Table = &Resultats,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &AvantCreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreationChamps},
                     {.Methode = u"ModifierNiveauDAcquisition",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Avant = &ModifierNiveauSiDeverrouille<TRes>},
                     {.Methode = u"ModifierNiveauDAcquisitionTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Tableau = true,
                      .Avant = &ModifierNiveauSiDeverrouille<TRes>},
                     {.Methode = u"ModifierDateEvaluation",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"ModifierDateEvaluationTableau",
                      .Genre = Modification,
                      .Champ = u"DateEvaluation",
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"ModifierDonneeImportee",
                      .Genre = Modification,
                      .Champ = u"Importee",
                      .ControlerParDefaut = false,
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"ModifierIndividu",
                      .Genre = Modification,
                      .Remplacer = &ModifierAuteurSiDeverrouille<TRes>},
                     {.Methode = u"ModifierIndividuTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierAuteurSiDeverrouille<TRes>},
                     {.Methode = u"ModifierNumeroRelElevePilier",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationElevePilier",
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerSiDeverrouille<TRes>},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerSiDeverrouille<TRes>}},
      .Liens =
          {
              {.Methode = u"CreerListe",
               .Parametre = u"ATableauRelationsEleveCompetence.Elements",
               .Table = &Resultats,
               .Enregistrement = true},
              {u"Creer", u"ANumeroEleve", &Eleves},
              {u"Creer", u"ANumeroCompetence", &Competences},
              {u"Creer", u"ANumeroRelationElevePilier", &RelationsPilier},
              {u"Creer", u"ANumeroNiveauDAcquisition", &Niveaux, ZeroOuExistant},
              {u"ModifierNiveauDAcquisition", u"ANumeroNiveauDAcquisition", &Niveaux,
               ZeroOuExistant},
              {u"ModifierNiveauDAcquisitionTableau", u"ANumeroNiveauDAcquisition", &Niveaux,
               ZeroOuExistant},
              {u"ModifierNumeroRelElevePilier", u"ANumeroRelationElevePilier", &RelationsPilier,
               Existant},
          },
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu", LAuteur},
                     {u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu", LAuteur},
                     {u"ModifierIndividuTableau", u"ANumeroIndividu", u"AGenreIndividu", LAuteur}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveCompetence);

}  // namespace tessaron
