// The civilities and the reference lists of teachers' posts on a small
// school: a deletion detaches the entry from those who hold it through
// their services (recording doubles that write the table), in the order
// the service states; a predefined entry is refused and stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_ModaliteService.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Writes field F of the records of table T to the value given, noting the call.
template <class TRec, uint32_t TRec::*F>
void Ecrire(TXiClientServeur<TRec>* t, std::span<const uint32_t> l, uint32_t v) {
  // Each record is read in full before it is written back, so the other fields keep their values.
  // The field is a template argument, which lets one body serve several tables and columns.
  for (uint32_t n : l) {
    TRec r;
    t->LireExistant(n, r);
    r.*F = v;
    t->Modifier(n, r);
  }
}

// Both methods note the call before writing. The text holds the method, the number of teachers and
// the new value, so "1 0" means one teacher set to 0. Tests compare this text exactly, so changing
// its form breaks them.
class TProfesseursEssai : public TDouble, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursEssai, TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> l, uint32_t v,
                                          const TypeOptionOperationTableau&) override {
    J->Noter("Professeur.ModifierCiviliteTableau " + N(uint32_t(l.size())) + " " + N(v));
    Ecrire<TypeProfesseur, &TypeProfesseur::NumeroCivilite>(B->XiProfesseur(), l, v);
    return nullptr;
  }
  IPtr<IResultat> ModifierModaliteServiceTableau(std::span<const uint32_t> l, uint32_t v,
                                                 const TypeOptionOperationTableau&) override {
    J->Noter("Professeur.ModifierModaliteServiceTableau " + N(uint32_t(l.size())) + " " + N(v));
    Ecrire<TypeProfesseur, &TypeProfesseur::NumeroModaliteService>(B->XiProfesseur(), l, v);
    return nullptr;
  }
};

// Its call takes a single relation, so the noted text gives the number of that relation where the
// teachers' double gives a count.
class TOrientationsNiveauEssai : public TDouble,
                                 public TNonApplicable_IServiceRelationOrientationNiveau {
 public:
  TS_CLASSE(TOrientationsNiveauEssai, TDouble)
  TS_INTERFACES(IServiceRelationOrientationNiveau)
  using TDouble::TDouble;
  void ModifierNature(uint32_t r, uint32_t v) override {
    J->Noter("RelationOrientationNiveau.ModifierNature " + N(r) + " " + N(v));
    // A one-element array, because Ecrire expects a list of numbers.
    const uint32_t l[] = {r};
    Ecrire<TypeRelationOrientationNiveau, &TypeRelationOrientationNiveau::NumeroNature>(
        B->XiRelationOrientationNiveau(), l, v);
  }
};

// Fixture over a small school to which the teachers' and the orientation relations' doubles are
// added. Both write to the school's base and note in its journal, so the order of calls across
// services can be read in one place.
class Postes : public ::testing::Test {
 protected:
  Postes() {
    essai_structure::InscrireDouble<IServiceProfesseur, TProfesseursEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationOrientationNiveau, TOrientationsNiveauEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
  }
  uint32_t Professeur(uint32_t ACivilite, uint32_t AModaliteService = 0) {
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    // One counter serves teachers and pupils, so each person created in a test has a name of their
    // own: P1, then E2.
    p.Nom = u"P" + U(std::to_string(++FRang));
    p.NumeroCivilite = ACivilite;
    p.NumeroModaliteService = AModaliteService;
    return E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  uint32_t Eleve(uint32_t ACivilite) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E" + U(std::to_string(++FRang));
    e.NumeroCivilite = ACivilite;
    return E.Refs.Creer(E.Base->XiEleve(), e);
  }
  TEcoleEssai E;
  int FRang = 0;
};

TEST_F(Postes, SupprimerUneCiviliteLaRetireDeChacun) {
  IPtr<IServiceCivilite> s = E.Service<IServiceCivilite>();
  uint32_t c = 0, d = 0;
  // c will have one teacher and one pupil, d nobody, so the two deletions show both paths.
  s->Creer(u"Docteur", c);
  s->Creer(u"Maître", d);
  const uint32_t p = Professeur(c), e = Eleve(c);
  // Nobody holds d: it goes alone.
  s->Supprimer(d);
  // With no holder the services are not called at all, not even with an empty list.
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_FALSE(E.Base->XiCivilite()->ArticleExiste(d));
  s->Supprimer(c);
  // Pupils come before teachers.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{"Eleve.ModifierCiviliteTableau 1 0",
                                                        "Professeur.ModifierCiviliteTableau 1 0"}));
  EXPECT_EQ(E.Base->XiProfesseur()->Article(p).NumeroCivilite, 0u);
  EXPECT_EQ(E.Base->XiEleve()->Article(e).NumeroCivilite, 0u);
  EXPECT_FALSE(E.Base->XiCivilite()->ArticleExiste(c));
}

TEST_F(Postes, UnRefusDUnDetachementAnnuleLaSuppression) {
  IPtr<IServiceCivilite> s = E.Service<IServiceCivilite>();
  uint32_t c = 0;
  s->Creer(u"Docteur", c);
  const uint32_t e = Eleve(c);
  Professeur(c);
  // The text must match what the double notes, to the character: one teacher, set to 0. A
  // different number of teachers holding c would let the deletion through.
  E.Journal.Echecs.insert("Professeur.ModifierCiviliteTableau 1 0");
  EXPECT_ANY_THROW(s->Supprimer(c));
  // Pupils are detached before teachers, so this pupil had already lost the civility when the
  // refusal came. Finding c again shows that the earlier write was undone and not merely that the
  // last step was skipped.
  EXPECT_EQ(E.Base->XiEleve()->Article(e).NumeroCivilite, c);
  EXPECT_TRUE(E.Base->XiCivilite()->ArticleExiste(c));
}

TEST_F(Postes, ModalitesDeServicePredefiniesProtegeesEtDetachement) {
  TypeModaliteService m;
  E.Base->XiModaliteService()->ValeursParDefaut(m);
  // Written directly to the table because the entry needs a predefined origin; the entry made
  // below through Creer takes only a label.
  m.OrigineCreation = OCMS_Pre_MiTemps;
  m.Libelle = u"Mi-temps";
  const uint32_t LMiTemps = E.Base->XiModaliteService()->CreerArticle(m);
  IPtr<IServiceModaliteService> s = E.Service<IServiceModaliteService>();
  EXPECT_THROW(s->Supprimer(LMiTemps), EResultat);
  // Renaming is refused as well as deletion.
  EXPECT_THROW(s->ModifierLibelle(LMiTemps, u"Demi"), EResultat);
  EXPECT_TRUE(E.Base->XiModaliteService()->ArticleExiste(LMiTemps));
  uint32_t u = 0;
  s->Creer(u"Annualisé", u);
  // q holds the predefined entry, to show that deleting u touches only the holders of u: one
  // teacher in the journal, and q unchanged.
  const uint32_t p = Professeur(0, u), q = Professeur(0, LMiTemps);
  s->Supprimer(u);
  EXPECT_EQ(E.Base->XiProfesseur()->Article(p).NumeroModaliteService, 0u);
  EXPECT_EQ(E.Base->XiProfesseur()->Article(q).NumeroModaliteService, LMiTemps);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{"Professeur.ModifierModaliteServiceTableau 1 0"}));
}

TEST_F(Postes, NaturesPredefiniesGardeesEtRelationsDetachees) {
  IPtr<IServiceNature> s = E.Service<IServiceNature>();
  TypeNature n;
  n.OrigineCreation = TypeOrigineCreationNature::OCN_Pre_Passage;
  n.Libelle = u"Passage";
  uint32_t LPassage = 0, LAutre = 0;
  // CreerSurModele takes the origin from the model, which makes this nature predefined; Creer is
  // given only a label and makes one that can be deleted.
  s->CreerSurModele(n, LPassage);
  s->Creer(u"Autre", LAutre);
  TypeRelationOrientationNiveau r;
  r.NumeroNature = LAutre;
  const uint32_t LRelation = E.Refs.Creer(E.Base->XiRelationOrientationNiveau(), r);
  EXPECT_THROW(s->Supprimer(LPassage), EResultat);
  s->Supprimer(LAutre);
  // The relation itself stays and only its nature goes back to 0.
  EXPECT_EQ(E.Base->XiRelationOrientationNiveau()->Article(LRelation).NumeroNature, 0u);
  EXPECT_TRUE(E.Base->XiNature()->ArticleExiste(LPassage));
  EXPECT_FALSE(E.Base->XiNature()->ArticleExiste(LAutre));
}

}  // namespace
}  // namespace tessaron
