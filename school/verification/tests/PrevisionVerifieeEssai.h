// The test kit of the forecast verifiers: a small school holding one clean
// forecast tree (a father of 3 h from a subject-per-MEF relation, its son
// in an alignment with its forecast course) and recording doubles of the
// forecast services, which write the tables as the services would; a call
// named in the journal's failures raises, as a service refusing, and a call
// named in Sourds is noted and does nothing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/OptionsVerification.h"
#include "database/VerificateurTable.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron::essai_prevision_verifiee {

using essai_structure::TDouble;
using essai_structure::TJournal;

// Durations are written in hours throughout the kit: H(3) is the 3 h of the clean father.
inline TypeDuree H(double AHeures) {
  return TypeDuree::DepuisUnites(24, AHeures);
}

// A double's write is skipped when the journal's failures hold "<call>
// sourd" (the call noted, nothing done).
inline bool Sourd(TJournal* J, const std::string& AAppel) {
  // The match is on the exact call with its numbers, so "Service.Supprimer 12 sourd" silences the
  // deletion of service 12 and of no other. Only the doubles that ask this function obey it:
  // Service.ModifierSurModele, Service.Supprimer and Cours.ModifierSurModele. For another call
  // such an entry silences nothing.
  return J->Echecs.contains(AAppel + " sourd");
}

// The public calls note themselves once, then change the service table and the tables around it.
// The private Ecrire makes the small follow-up writes without noting them, so the journal shows
// what the verifier asked for and not how the double carried it out.
class TServicesPrevEssai : public TDouble, public TNonApplicable_IServiceServicePrevisionnel {
 public:
  TS_CLASSE(TServicesPrevEssai, TDouble)
  TS_INTERFACES(IServiceServicePrevisionnel)
  using TDouble::TDouble;
  void CreerSurModele(TypeServicePrevisionnel& r, uint32_t& ANumeroCree) override {
    J->Noter("Service.CreerSurModele");
    // The model may be a copy of an existing service, so its number is cleared before it is
    // created as a new one. The caller's own record is changed by this.
    r.Ident = 0;
    ANumeroCree = T()->CreerArticle(r);
    // A father names itself as its father, and its number is known only once it is created, hence
    // the second write. A son keeps the father that the model already names.
    if (r.EstPere)
      Ecrire(ANumeroCree, [&](TypeServicePrevisionnel& s) { s.NumeroServicePere = ANumeroCree; });
  }
  void ModifierSurModele(uint32_t n, TypeServicePrevisionnel& r) override {
    const std::string a = "Service.ModifierSurModele " + N(n);
    J->Noter(a);
    if (!Sourd(J, a)) T()->Modifier(n, r);
  }
  // The three durations are, in order, class, split and reduced time; each replaces the stored
  // one, and nothing is added up.
  void ActualisationDuree(uint32_t n, const TypeDuree& c, const TypeDuree& d,
                          const TypeDuree& r) override {
    J->Noter("Service.ActualisationDuree " + N(n));
    Ecrire(n, [&](TypeServicePrevisionnel& s) {
      s.DureeClasse = c;
      s.DureeDedoublee = d;
      s.DureeReduite = r;
    });
  }
  // The records are chained, so the order is fixed: the alignment comes first, then its subject
  // line, which needs the alignment's number, then the service, which needs the line's number. The
  // service points to the line and not to the alignment itself.
  void CreerAlignement(uint32_t n) override {
    J->Noter("Service.CreerAlignement " + N(n));
    TypeAlignementPrevisionnel a;
    a.NumeroMatiere = T()->Article(n).NumeroMatiere;
    TypeAlignementMatierePrevisionnel m;
    m.NumeroMatiere = a.NumeroMatiere;
    m.NumeroAlignementPrev = B->XiAlignementPrevisionnel()->CreerArticle(a);
    const uint32_t l = B->XiAlignementMatierePrevisionnel()->CreerArticle(m);
    Ecrire(n, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = l; });
  }
  // Only the service lets go. The alignment and its subject line stay in their tables, and the
  // flag is ignored.
  void DetacherDAlignement(uint32_t n, bool) override {
    J->Noter("Service.DetacherDAlignement " + N(n));
    Ecrire(n, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 0; });
  }
  // A father of the class, the root of its own tree, with its MEF link.
  void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t r, uint32_t k, bool,
                                                  uint32_t& ANumeroCree) override {
    J->Noter("Service.CreerSelonRelation " + N(r) + " " + N(k));
    TypeServicePrevisionnel s;
    T()->ValeursParDefaut(s);
    s.NumeroClassePrev = k;
    // The subject comes from relation r, which must exist. The durations are not copied from the
    // relation; they keep the default values.
    s.NumeroMatiere = B->XiRelationMatiereMEF()->Article(r).NumeroMatiere;
    ANumeroCree = T()->CreerArticle(s);
    Ecrire(ANumeroCree, [&](TypeServicePrevisionnel& x) { x.NumeroServicePere = ANumeroCree; });
    TypeRelationServicePrevisionnelMatiereMEF m;
    m.NumeroServicePrev = ANumeroCree;
    m.NumeroRelationMatiereMEF = r;
    B->XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(m);
  }
  // This call and the next are noted and change no table, so a test can check them only through
  // the journal.
  void SupprimerAlignement(uint32_t n) override { J->Noter("Service.SupprimerAlignement " + N(n)); }
  void CreerFilsDePere(uint32_t n, bool) override { J->Noter("Service.CreerFilsDePere " + N(n)); }
  // With its links, courses, MEF links and class-structure links.
  void Supprimer(uint32_t n) override {
    const std::string a = "Service.Supprimer " + N(n);
    J->Noter(a);
    if (Sourd(J, a)) return;
    TXiRelationServicesPrevisionnels* l = B->XiRelationServicesPrevisionnels();
    // Deleting an article moves the ranks after it, so the ranks, which start at 1, are walked
    // from the last to the first. Walking upwards would skip the link that follows each deleted
    // one.
    for (int32_t i = l->NbArticles(); i >= 1; --i) {
      const uint32_t k = l->NumeroDeRang(i);
      // The link is copied before it is deleted, because its father is still needed afterwards.
      const TypeRelationServicesPrevisionnels x = l->Article(k);
      if (x.NumeroServicePere != n && x.NumeroServiceFils != n) continue;
      l->DoSupprimer(k);
      // When n was the son, the father named by the link loses one from its count: a father of two
      // sons is left with 1. A link from n to itself is passed over, as n is about to go, and the
      // father is looked up first because a damaged base can name one that no longer exists.
      if (x.NumeroServiceFils == n && x.NumeroServicePere != n &&
          T()->ArticleExiste(x.NumeroServicePere))
        Ecrire(x.NumeroServicePere, [](TypeServicePrevisionnel& p) {
          if (p.NombreDeFils > 0) --p.NombreDeFils;
        });
    }
    for (uint32_t c : B->XiCoursPrevisionnel()->ListerParService(n))
      B->XiCoursPrevisionnel()->DoSupprimer(c);
    for (uint32_t m : B->XiRelationServicePrevisionnelMatiereMEF()->ListerParService(n))
      B->XiRelationServicePrevisionnelMatiereMEF()->DoSupprimer(m);
    TXiRelationStructureServiceClassePrev* b = B->XiRelationStructureServiceClassePrev();
    // The walk goes backwards for the same reason as for the links above.
    for (int32_t i = b->NbArticles(); i >= 1; --i) {
      const uint32_t k = b->NumeroDeRang(i);
      if (b->Article(k).NumeroService == n) b->DoSupprimer(k);
    }
    // The service goes last, after the records that name it, so no step above works on a service
    // already gone.
    T()->DoSupprimer(n);
  }

 private:
  TXiServicePrevisionnel* T() const { return B->XiServicePrevisionnel(); }
  // Reads the whole article, lets the caller change it, and writes it back, so fields the caller
  // leaves alone keep their values. The service n must exist.
  template <class F>
  void Ecrire(uint32_t n, F&& AChanger) {
    TypeServicePrevisionnel s = T()->Article(n);
    AChanger(s);
    T()->Modifier(n, s);
  }
};

// Forecast teachers, and the forecast class structures' counts.
class TProfsPrevEssai : public TDouble, public TNonApplicable_IServiceProfesseurPrevisionnel {
 public:
  TS_CLASSE(TProfsPrevEssai, TDouble)
  TS_INTERFACES(IServiceProfesseurPrevisionnel)
  using TDouble::TDouble;
  void Creer(uint32_t l, uint32_t c, uint32_t p, uint32_t& ANumeroCree) override {
    J->Noter("ProfPrev.Creer " + N(l) + " " + N(c) + " " + N(p));
    TypeProfesseurPrevisionnel r;
    r.NumeroAlignementMatiere = l;
    r.NumeroProfSouhaite = p;
    // The teacher's duration is not given by the caller but asked of forecast course c, which must
    // therefore exist. The clean school gets its teacher's duration from the same query.
    r.Duree = B->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(c, false);
    ANumeroCree = B->XiProfesseurPrevisionnel()->CreerArticle(r);
  }
  void InitialiserDuree(uint32_t n, const TypeDuree& d) override {
    J->Noter("ProfPrev.InitialiserDuree " + N(n));
    TypeProfesseurPrevisionnel r = B->XiProfesseurPrevisionnel()->Article(n);
    r.Duree = d;
    B->XiProfesseurPrevisionnel()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("ProfPrev.Supprimer " + N(n));
    B->XiProfesseurPrevisionnel()->DoSupprimer(n);
  }
};

class TCoursPrevEssai : public TDouble, public TNonApplicable_IServiceCoursPrevisionnel {
 public:
  TS_CLASSE(TCoursPrevEssai, TDouble)
  TS_INTERFACES(IServiceCoursPrevisionnel)
  using TDouble::TDouble;
  // A service of an alignment gets the alignment's course.
  void CreerPourService(uint32_t s, uint32_t a, uint32_t& ANumeroCree) override {
    J->Noter("Cours.CreerPourService " + N(s) + " " + N(a));
    TypeCoursPrevisionnel c;
    c.NumeroServicePrev = s;
    c.NumeroAlignementPrev = a;
    // The course moves to the alignment only when the caller names none. With service 8 in
    // alignment 3, a = 0 gives a course of alignment 3 with service 0, while a = 5 gives service 8
    // and alignment 5. If service 8 has no alignment, a = 0 gives a course of service 8 alone.
    if (const uint32_t x = B->XiServicePrevisionnel()->GetNumeroAlignement(s); x != 0 && a == 0) {
      c.NumeroServicePrev = 0;
      c.NumeroAlignementPrev = x;
    }
    ANumeroCree = B->XiCoursPrevisionnel()->CreerArticle(c);
  }
  void ModifierSurModele(uint32_t n, TypeCoursPrevisionnel& c) override {
    const std::string a = "Cours.ModifierSurModele " + N(n);
    J->Noter(a);
    if (!Sourd(J, a)) B->XiCoursPrevisionnel()->Modifier(n, c);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Cours.Supprimer " + N(n));
    B->XiCoursPrevisionnel()->DoSupprimer(n);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // Each course goes through Supprimer, so the list 4, 7 gives two journal lines,
    // "Cours.Supprimer 4" and "Cours.Supprimer 7", and none for the list itself. If the second
    // raises, the first is already deleted. The options are ignored.
    for (uint32_t n : t) Supprimer(n);
    return nullptr;
  }
};

// Deletes the alignment's own record and makes no other write: its subject lines and forecast
// courses are not handled here.
class TAlignementsPrevEssai : public TDouble, public TNonApplicable_IServiceAlignementPrevisionnel {
 public:
  TS_CLASSE(TAlignementsPrevEssai, TDouble)
  TS_INTERFACES(IServiceAlignementPrevisionnel)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Alignement.Supprimer " + N(n));
    B->XiAlignementPrevisionnel()->DoSupprimer(n);
  }
};

class TLiensPeresEssai : public TDouble,
                         public TNonApplicable_IServiceRelationServicesPrevisionnels {
 public:
  TS_CLASSE(TLiensPeresEssai, TDouble)
  TS_INTERFACES(IServiceRelationServicesPrevisionnels)
  using TDouble::TDouble;
  void Creer(uint32_t p, uint32_t f, uint32_t& ANumeroCree) override {
    J->Noter("LienPere.Creer " + N(p) + " " + N(f));
    TypeRelationServicesPrevisionnels r;
    r.NumeroServicePere = p;
    r.NumeroServiceFils = f;
    ANumeroCree = B->XiRelationServicesPrevisionnels()->CreerArticle(r);
    // The son names its father, as the link service makes it.
    TypeServicePrevisionnel s = B->XiServicePrevisionnel()->Article(f);
    // A service holds one father number while it can have several links, so the father of the
    // latest link replaces the one named before. The son f must already exist.
    s.NumeroServicePere = p;
    B->XiServicePrevisionnel()->Modifier(f, s);
  }
};

class TStructuresClassePrevEssai : public TDouble,
                                   public TNonApplicable_IServiceStructureClassePrev {
 public:
  TS_CLASSE(TStructuresClassePrevEssai, TDouble)
  TS_INTERFACES(IServiceStructureClassePrev)
  using TDouble::TDouble;
  void ModifierNombreStructures(uint32_t n, uint32_t v) override {
    J->Noter("Structure.ModifierNombreStructures " + N(n) + " " + N(v));
    TypeStructureClassePrev x = B->XiStructureClassePrev()->Article(n);
    x.NombreStructures = v;
    B->XiStructureClassePrev()->Modifier(n, x);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Structure.Supprimer " + N(n));
    TXiRelationStructureServiceClassePrev* b = B->XiRelationStructureServiceClassePrev();
    // The links between the structure and its services go first, so that none is left naming a
    // structure already deleted.
    for (uint32_t k : b->ListerParStructure(n)) b->DoSupprimer(k);
    B->XiStructureClassePrev()->DoSupprimer(n);
  }
};

// This is a plain search for a run of characters: looking for Nu(1) also succeeds in a text that
// holds only 12. A test that looks for a number does better to include the words around it.
inline bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}
inline UString Nu(uint32_t n) {
  return U(std::to_string(n));
}

// The constructor leaves a tree meant to pass the checks; a test damages one point of it with
// Casser or CasserCours, runs Passe or PasseReferences, then reads the tables and the journal in
// E.
class PrevisionVerifiee : public ::testing::Test {
 public:
  PrevisionVerifiee() {
    TBaseXiSco* b = B();
    // The doubles take their place before the first record is made. They share the base and the
    // journal of E, so calls to different services appear in one journal in the order they were
    // made.
    Substituer<IServiceServicePrevisionnel, TServicesPrevEssai>();
    Substituer<IServiceCoursPrevisionnel, TCoursPrevEssai>();
    Substituer<IServiceAlignementPrevisionnel, TAlignementsPrevEssai>();
    Substituer<IServiceRelationServicesPrevisionnels, TLiensPeresEssai>();
    Substituer<IServiceStructureClassePrev, TStructuresClassePrevEssai>();
    Substituer<IServiceProfesseurPrevisionnel, TProfsPrevEssai>();
    TypeClassePrev k;
    b->XiClassePrev()->ValeursParDefaut(k);
    k.Nom = u"6A";
    k.NumeroNiveau = E.Niveau(OCN_Pre_6EME);
    Classe = E.Refs.Creer(b->XiClassePrev(), k);
    TypeRelationMatiereMEF r;
    b->XiRelationMatiereMEF()->ValeursParDefaut(r);
    // The same 3 h is used for the relation, for the father and for the son's class time below.
    // Changing one of them alone makes the tree disagree with itself.
    r.DureeClasseEtablissement = H(3);
    RelationMEF = E.Refs.Creer(b->XiRelationMatiereMEF(), r);
    // A mother relation is its own mother.
    r = b->XiRelationMatiereMEF()->Article(RelationMEF);
    r.NumeroRelationMere = RelationMEF;
    b->XiRelationMatiereMEF()->DoModifier(RelationMEF, &r);
    // The subject is read back from the stored relation, since the code above never sets it. In
    // the same way r was read again, so r.NumeroMEF below is the stored one.
    Matiere = b->XiRelationMatiereMEF()->Article(RelationMEF).NumeroMatiere;
    TypeRelationClassePrevMEF c;
    c.NumeroClassePrev = Classe;
    c.NumeroMEF = r.NumeroMEF;
    RelationClasse = b->XiRelationClassePrevMEF()->CreerArticle(c);
    Pere = NouveauPere(3);
    // The son takes the whole 3 h as class time, with split and reduced time left empty.
    Fils = NouveauFils(Pere, H(3), {}, {});
  }
  // The body is pure virtual in the googletest base class, so defining it lets the school be built
  // as an ordinary object as well as used as a fixture. It checks nothing.
  void TestBody() override {}

  TBaseXiSco* B() { return &*E.Base; }
  TXiServicePrevisionnel* Services() { return B()->XiServicePrevisionnel(); }
  TypeServicePrevisionnel L(uint32_t n) { return Services()->Article(n); }
  // Written without checks, as a damaged base holds it.
  void Casser(uint32_t n, const std::function<void(TypeServicePrevisionnel&)>& AChanger) {
    TypeServicePrevisionnel s = L(n);
    AChanger(s);
    Services()->DoModifier(n, &s);
  }

  // A top father of Classe from the relation, without son.
  uint32_t NouveauPere(double AHeuresClasse) {
    TypeServicePrevisionnel s;
    Services()->ValeursParDefaut(s);
    s.NumeroClassePrev = Classe;
    s.NumeroMatiere = Matiere;
    s.DureeClasse = H(AHeuresClasse);
    const uint32_t p = E.Refs.Creer(Services(), s);
    // The father must name itself, and its number is known only after the creation above.
    Casser(p, [&](TypeServicePrevisionnel& x) { x.NumeroServicePere = p; });
    // This link is what ties the father to the subject-per-MEF relation. The service itself keeps
    // only the class, the subject and the hours.
    TypeRelationServicePrevisionnelMatiereMEF m;
    m.NumeroServicePrev = p;
    m.NumeroRelationMatiereMEF = RelationMEF;
    B()->XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(m);
    return p;
  }
  // A son of AP in its own alignment, with the alignment's forecast course.
  uint32_t NouveauFils(uint32_t AP, TypeDuree AClasse, TypeDuree ADedoublee, TypeDuree AReduite) {
    // The steps follow the numbers they need: alignment, subject line, son, link to the father,
    // course, and last the teacher, whose duration is taken from the course.
    TypeAlignementPrevisionnel a;
    a.NumeroMatiere = Matiere;
    // An alignment of one service has no colour.
    a.Couleur = TColor(0x1FFFFFFF);
    TypeAlignementMatierePrevisionnel m;
    m.NumeroMatiere = Matiere;
    m.NumeroAlignementPrev = B()->XiAlignementPrevisionnel()->CreerArticle(a);
    // The son starts as a copy of its father, which gives it the same class and subject. What
    // belongs to the father alone must then be undone: its number, its role of father and its
    // count of sons.
    TypeServicePrevisionnel s = L(AP);
    s.Ident = 0;
    s.EstPere = false;
    s.NombreDeFils = 0;
    s.NumeroServicePere = AP;
    s.NumeroAlignementMatiere = B()->XiAlignementMatierePrevisionnel()->CreerArticle(m);
    s.DureeClasse = AClasse;
    s.DureeDedoublee = ADedoublee;
    s.DureeReduite = AReduite;
    const uint32_t f = Services()->CreerArticle(s);
    TypeRelationServicesPrevisionnels r;
    r.NumeroServicePere = AP;
    r.NumeroServiceFils = f;
    B()->XiRelationServicesPrevisionnels()->CreerArticle(r);
    // The father's count has to follow the links, so it rises by one for each son: a father with
    // two calls of this method behind it holds 2.
    Casser(AP, [](TypeServicePrevisionnel& x) { ++x.NombreDeFils; });
    TypeCoursPrevisionnel c;
    // The course belongs to the alignment and names no service; it is found from the son through
    // its subject line.
    c.NumeroAlignementPrev = m.NumeroAlignementPrev;
    c.NumeroNiveau = B()->XiClassePrev()->Article(Classe).NumeroNiveau;
    // The composition lasts two places of the grid, so it follows the grid's settings instead of a
    // fixed number of minutes.
    c.ListeCompositions.Append(TypeCompositionCoursPrev{1, Place() * 2, false, false});
    // Cours is overwritten by each call. A test that adds a second son and still needs the first
    // son's course must keep its number beforehand.
    Cours = B()->XiCoursPrevisionnel()->CreerArticle(c);
    TypeProfesseurPrevisionnel p;
    p.NumeroAlignementMatiere = s.NumeroAlignementMatiere;
    // The duration is computed from the course just created, so that teacher and course agree.
    // Changing the course later does not update the teacher.
    p.Duree = B()->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(Cours, false);
    B()->XiProfesseurPrevisionnel()->CreerArticle(p);
    return f;
  }

  // The grid's place.
  TypeDuree Place() {
    // A sequence of one hour cut into 2 places gives 30 minutes. The number of places must not be
    // 0.
    return B()->ParametresGrille()->GetDureeSequence() /
           double(B()->ParametresGrille()->GetPlacesParSequence());
  }
  TypeCoursPrevisionnel LC(uint32_t n) { return B()->XiCoursPrevisionnel()->Article(n); }
  // The counterpart of Casser for forecast courses: it writes with DoModifier and leaves no line
  // in the journal.
  void CasserCours(uint32_t n, const std::function<void(TypeCoursPrevisionnel&)>& AChanger) {
    TypeCoursPrevisionnel c = LC(n);
    AChanger(c);
    B()->XiCoursPrevisionnel()->DoModifier(n, &c);
  }

  // The checks of the declared verifier over its table; the pass's text.
  UString Passe(const char16_t* AVerificateur, uint8_t AOptions = COptVerifCorriger) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // The explicit and manual bits are added whatever the caller gives, so AOptions = 0 runs the
    // same checks without the correcting bit.
    const uint8_t o = AOptions | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }

  // The reference pass of the declared verifier, correcting.
  UString PasseReferences(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // The options are fixed here, unlike in Passe: this pass has the correcting bit set on each
    // run.
    const uint8_t o = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierReferencements(CreerOptionsVerification(o), nullptr));
  }

  template <class I, class S>
  void Substituer() {
    essai_structure::SubstituerDouble<I, S>(&E.Proxies, B(), &E.Journal);
  }

  // E owns the base, the proxies and the journal. As the first member it exists before the
  // constructor's body uses it, and the numbers below refer to records in its base.
  essai_structure::TEcoleEssai E;
  // Cours: the last son's forecast course.
  uint32_t Classe = 0, RelationClasse = 0, RelationMEF = 0, Matiere = 0, Pere = 0, Fils = 0,
           Cours = 0;
};

}  // namespace tessaron::essai_prevision_verifiee
