// The service of the subject groups that make up a school exam (one row per
// exam and subject group, the table's unique index refusing a second): the
// creation from a record, the whole-record change of a modifiable row, the
// deletion, and the addition of a subject group to an exam, which makes the
// pair's row or, when it is there, writes its order, test code, coefficient
// and flags only when one of them differs. No transaction of its own: its
// writes belong to the caller's.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace relation_examen_scolaire_meta_matiere {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationExamenScolaireMetaMatiere>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Examens = TableSco<&TBaseXiSco::XiExamenScolaire>;

class TMethodesRelationExamenScolaireMetaMatiere
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere {
 public:
  TS_CLASSE(TMethodesRelationExamenScolaireMetaMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationExamenScolaireMetaMatiere)
  explicit TMethodesRelationExamenScolaireMetaMatiere(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // "Article inexistant" for a missing subject group or exam (0 included),
  // before anything is read.
  void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere,
                                          uint32_t ANumeroExamenScolaire, uint32_t AOrdre,
                                          const UString& ACodeEpreuve, uint16_t ACoefficient,
                                          bool ANonCalculee, bool AFacultatif,
                                          uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TCustomXi::VerifierArticleExiste(B->XiMetaMatiere(), ANumeroMetaMatiere, false);
    TCustomXi::VerifierArticleExiste(B->XiExamenScolaire(), ANumeroExamenScolaire, false);
    TXiRelationExamenScolaireMetaMatiere* t = B->XiRelationExamenScolaireMetaMatiere();
    const uint32_t LLigne = t->ChercherRelation(ANumeroExamenScolaire, ANumeroMetaMatiere);
    TypeRelationExamenScolaireMetaMatiere r;
    if (LLigne == 0) {
      t->ValeursParDefaut(r);
      r.NumeroExamenScolaire = ANumeroExamenScolaire;
      r.NumeroMetaMatiere = ANumeroMetaMatiere;
    } else {
      r = t->Article(LLigne);
      if (r.Ordre == AOrdre && r.CodeEpreuve == ACodeEpreuve && r.Coefficient == ACoefficient &&
          r.NonCalculee == ANonCalculee && r.Facultatif == AFacultatif)
        return;
    }
    r.Ordre = AOrdre;
    r.CodeEpreuve = ACodeEpreuve;
    r.Coefficient = ACoefficient;
    r.NonCalculee = ANonCalculee;
    r.Facultatif = AFacultatif;
    IPtr<IServiceRelationExamenScolaireMetaMatiere> s =
        ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(B);
    if (LLigne == 0)
      s->CreerSurModele(r, ANumeroCree);
    else
      s->Modifier(LLigne, r);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_examen_scolaire_meta_matiere

const TDeclarationService& DeclarationServiceRelationExamenScolaireMetaMatiere() {
  using enum TypeOperationDeclaree;
  using namespace relation_examen_scolaire_meta_matiere;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationExamenScolaireMetaMatiere",
      .Interface = IServiceRelationExamenScolaireMetaMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false}},
      .Liens = {{u"AjouterMetaMatiereALExamenScolaire", u"ANumeroMetaMatiere", &MetaMatieres},
                {u"AjouterMetaMatiereALExamenScolaire", u"ANumeroExamenScolaire", &Examens},
                {u"AjouterMetaMatiereALExamenScolaire", u"ANumeroCree", &Relations}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationExamenScolaireMetaMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationExamenScolaireMetaMatiere);

}  // namespace tessaron
