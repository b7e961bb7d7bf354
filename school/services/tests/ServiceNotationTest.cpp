// The grading services over a small school of classes, groups, subjects and
// teachers: a creation and what follows it (the father, the class parts, the
// co-teaching sub-services, the levels, the period and meta-subject
// relations), the refusal of a record whose father or attachment is no
// service or loops, a creation undone whole when a later step fails, the
// co-teaching status, the attachment of a class part, the teachers, the
// sub-subjects and super-subjects, and the interface's slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/PublishSubscribeStd.h"
#include "database/PublisherBaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/structure/ServiceSco_SurMatiere.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"
#include "school/services/tests/ServiceNotationEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceService();

namespace essai_service_notation {
namespace {

TEST_F(Notation, ServiceDeClasseSonPereSesRelationsEtSesDefauts) {
  const uint32_t m = Matiere(u"Français"), k = Classe(u"6A", E.Niveau(OCN_Pre_6EME)),
                 p = Professeur(u"Pascal");
  const uint32_t n = Creer(Modele(m, k, 0, p));
  ASSERT_NE(n, 0u);
  const TypeService& r = T()->Article(n);
  EXPECT_EQ(r.IdentServicePere, r.Ident);
  EXPECT_EQ(r.GenreService, GS_Matiere);
  EXPECT_EQ(r.OrdreDansReleve, 4294967295u);
  EXPECT_TRUE(r.Visible);
  EXPECT_TRUE(r.VisibleDansReleve);
  // Its period-0 relation, the meta-subject's relations with the level and
  // the teacher, its default progression.
  const auto LRelations = B()->XiRelationPeriodeNotationService()->ListerRelationsDuService(n);
  ASSERT_EQ(LRelations.size(), 1u);
  EXPECT_EQ(B()->XiRelationPeriodeNotationService()->Article(LRelations[0]).NumeroPeriodeNotation,
            0u);
  EXPECT_NE(B()->XiRelationNiveauMetaMatiere()->ChercherRelation(Meta, E.Niveau(OCN_Pre_6EME)), 0u);
  EXPECT_NE(B()->XiRelationProfMetaMatiere()->ChercherRelation(Meta, E.Niveau(OCN_Pre_6EME), p),
            0u);
  EXPECT_TRUE(Fils(n).empty());
}

// A class without level: the level approximately named like it, else the
// one of its first character, else a new one of that character in upper case.
TEST_F(Notation, NiveauDUneClasseSansNiveau) {
  struct Cas {
    const char16_t* Classe;
    const char16_t* NiveauExistant;  // nil: none made
    const char16_t* Attendu;
  };
  const Cas LCas[] = {
      {u"bleus", nullptr, u"B"}, {u"école", nullptr, u"É"},
      {u"cm2", u"c", u"c"},      {u"Terminale", u"terminale", u"terminale"},
      {u"𝔸lpha", nullptr, u"𝔸"},
  };
  const uint32_t m = Matiere(u"Histoire"), p = Professeur(u"Hugo");
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Classe));
    if (c.NiveauExistant) {
      TypeNiveau n;
      B()->XiNiveau()->ValeursParDefaut(n);
      n.Libelle = c.NiveauExistant;
      B()->XiNiveau()->CreerArticle(n);
    }
    const uint32_t k = Classe(c.Classe);
    ASSERT_NE(Creer(Modele(m, k, 0, p)), 0u);
    const uint32_t LNiveau = B()->XiClasse()->GetNumeroNiveau(k);
    ASSERT_NE(LNiveau, 0u);
    EXPECT_EQ(VersUtf8(B()->XiNiveau()->Article(LNiveau).Libelle), VersUtf8(c.Attendu));
  }
}

// A group service of three classes makes a class part in each, with the
// group service as father; a sub-service of the group service makes the
// matching sub-service in each class part, every one on the group's key.
TEST_F(Notation, ServiceDeGroupeSesPartiesEtLeursSousServices) {
  const uint32_t m = Matiere(u"Anglais"), p = Professeur(u"Paul");
  const uint32_t k1 = Classe(u"5A", E.Niveau(OCN_Pre_5EME)),
                 k2 = Classe(u"5B", E.Niveau(OCN_Pre_5EME)),
                 k3 = Classe(u"5C", E.Niveau(OCN_Pre_5EME));
  const uint32_t g = Groupe(u"Ang5", {k1, k2, k3});
  const uint32_t n = Creer(Modele(m, 0, g, p));
  ASSERT_NE(n, 0u);
  std::vector<uint32_t> LClasses;
  for (uint32_t f : Fils(n)) {
    EXPECT_EQ(T()->GetNumeroGroupe(f), g);
    EXPECT_TRUE(T()->EstServiceMatiere(f));
    LClasses.push_back(T()->GetNumeroClasse(f));
  }
  std::ranges::sort(LClasses);
  EXPECT_EQ(LClasses, (std::vector<uint32_t>{k1, k2, k3}));
  // Only the group service carries the period-0 relation.
  EXPECT_EQ(B()->XiRelationPeriodeNotationService()->ListerRelationsDuService(n).size(), 1u);
  for (uint32_t f : Fils(n))
    EXPECT_TRUE(B()->XiRelationPeriodeNotationService()->ListerRelationsDuService(f).empty());

  uint32_t LSousMatiere = 0;
  E.Service<IServiceSousMatiere>()->Creer(m, u"Oral", LSousMatiere);
  uint32_t LSous = 0;
  S->CreerSousService(n, LSousMatiere, 256, false, false, 0, LSous);
  ASSERT_NE(LSous, 0u);
  EXPECT_EQ(T()->Article(LSous).IdentServicePere, T()->GetIdent(n));
  for (uint32_t k : {k1, k2, k3}) {
    SCOPED_TRACE(k);
    EXPECT_NE(T()->ChercherService(GS_SousMatiere, LSousMatiere, k, g, p), 0u);
  }
  // The same call again finds it.
  uint32_t LEncore = 0;
  S->CreerSousService(n, LSousMatiere, 256, false, false, 0, LEncore);
  EXPECT_EQ(LEncore, LSous);
}

// Co-teaching: one sub-service per teacher, the responsible one first, each
// marked as coming from co-teaching; a lone teacher ends the co-teaching.
TEST_F(Notation, CoEnseignementALaCreation) {
  const uint32_t m = Matiere(u"Sciences"), k = Classe(u"4A", E.Niveau(OCN_Pre_4EME));
  const uint32_t p1 = Professeur(u"Ada"), p2 = Professeur(u"Blaise");
  TypeService r = Modele(m, k, 0, p1);
  r.EstEnCoEnseignement = true;
  const uint32_t n = Creer(r, {p2});
  ASSERT_NE(n, 0u);
  const TypeService& s = T()->Article(n);
  EXPECT_TRUE(s.EstEnCoEnseignement);
  EXPECT_TRUE(s.AfficherSousMatiere);
  EXPECT_TRUE(s.AfficherProfSousMatiere);
  EXPECT_FALSE(s.AfficherProfResponsable);
  const std::vector<uint32_t> LFils = Fils(n);
  ASSERT_EQ(LFils.size(), 2u);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[0]), p1);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[1]), p2);
  for (uint32_t f : LFils) {
    EXPECT_EQ(T()->Article(f).GenreService, GS_SousMatiere);
    EXPECT_TRUE(T()->Article(f).EstIssuDeCoEnseignement);
    // The sub-subject carries the subject's label.
    EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(T()->GetNumeroMatiere(f)), u"Sciences");
  }

  // Only the responsible teacher: one sub-service, no co-teaching.
  TypeService q = Modele(Matiere(u"Musique"), k, 0, p1);
  q.EstEnCoEnseignement = true;
  const uint32_t n2 = Creer(q, {p1});
  EXPECT_FALSE(T()->Article(n2).EstEnCoEnseignement);
  EXPECT_EQ(Fils(n2).size(), 1u);
}

// A father or attachment that is no service of the base, or a father chain
// that loops, is refused before anything is written (a remote call runs the
// same hook).
TEST_F(Notation, PereOuRattachementHorsDeLaBaseRefuse) {
  const uint32_t m = Matiere(u"Latin"), k = Classe(u"3A", E.Niveau(OCN_Pre_3EME)),
                 p = Professeur(u"Pline");
  const uint32_t a = Creer(Modele(m, k, 0, p));
  // Two services fathers of each other, written past the service.
  const uint32_t x = Creer(Modele(Matiere(u"Grec"), k, 0, p)),
                 y = Creer(Modele(Matiere(u"Arabe"), k, 0, p));
  TypeService rx = T()->Article(x), ry = T()->Article(y);
  rx.IdentServicePere = ry.Ident;
  ry.IdentServicePere = rx.Ident;
  T()->Modifier(x, rx);
  T()->Modifier(y, ry);

  struct Cas {
    const char* Nom;
    uint32_t Pere, Rattachement;
  };
  const Cas LCas[] = {{"pere inconnu", 999999, 0},
                      {"rattachement inconnu", 0, 999999},
                      {"chaine qui boucle", rx.Ident, 0}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const UString LLibelle = U(c.Nom);
    TypeService r = Modele(Matiere(LLibelle.c_str()), k, 0, p);
    r.IdentServicePere = c.Pere;
    r.IdentServiceRattachement = c.Rattachement;
    const size_t LAvant = NombreServices();
    uint32_t n = 5;
    EXPECT_EQ(Refus([&] { S->Creer(r, {}, n); }), "Modification impossible");
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(NombreServices(), LAvant);
  }
  // A father that is a service of the base is taken.
  TypeService r = Modele(Matiere(u"Hébreu"), k, 0, p);
  r.IdentServiceRattachement = T()->GetIdent(a);
  EXPECT_NE(Creer(r), 0u);

  // A whole record rewritten: its own father, or another root, is taken;
  // the father of its own son, or a father outside the base, is refused.
  const uint32_t g = Groupe(u"G3", {k}), LGroupe = Creer(Modele(Matiere(u"Perse"), 0, g, p));
  const uint32_t LPartie = Fils(LGroupe).front();
  struct Modif {
    const char* Nom;
    uint32_t Pere;
    bool Refuse;
  };
  const Modif LModifs[] = {{"lui-meme", T()->GetIdent(LGroupe), false},
                           {"une autre racine", T()->GetIdent(a), false},
                           {"son fils", T()->GetIdent(LPartie), true},
                           {"hors de la base", 999999, true}};
  for (const Modif& c : LModifs) {
    SCOPED_TRACE(c.Nom);
    TypeService m = T()->Article(LGroupe);
    const uint32_t LAvant = m.IdentServicePere;
    m.IdentServicePere = c.Pere;
    const std::string LMessage = Refus([&] { S->Modifier(LGroupe, m); });
    EXPECT_EQ(LMessage, c.Refuse ? "Modification impossible" : "(rien)");
    EXPECT_EQ(T()->Article(LGroupe).IdentServicePere, c.Refuse ? LAvant : c.Pere);
    m.IdentServicePere = T()->GetIdent(LGroupe);
    S->Modifier(LGroupe, m);
  }
}

// The default progression fails: the service, its class parts and their
// relations are all undone.
class TProgressionsEnEchec : public essai_structure::TDouble,
                             public TNonApplicable_IServiceProgression {
 public:
  TS_CLASSE(TProgressionsEnEchec, TDouble)
  TS_INTERFACES(IServiceProgression)
  using TDouble::TDouble;
  void CreerParDefautDeService(uint32_t, uint32_t&) override {
    throw Exception(u"refusé par le double");
  }
};

TEST_F(Notation, UneEtapeEnEchecDefaitLaCreationEntiere) {
  const uint32_t k1 = Classe(u"2A"), k2 = Classe(u"2B");
  const uint32_t g = Groupe(u"G2", {k1, k2});
  const uint32_t m = Matiere(u"Philosophie"), p = Professeur(u"Platon");
  IPtr<IProxyServiceInvocable> LProxy =
      Nouveau<essai_structure::TProxyDouble>(IServiceProgression::IID);
  LProxy->SetService(IPtr<IInterface>(Nouveau<TProgressionsEnEchec>(B(), &E.Journal)));
  E.Proxies.SetProxy(IServiceProgression::IID, LProxy);

  const size_t LServices = NombreServices(),
               LRelations = B()->XiRelationPeriodeNotationService()->GetNumerosArticles().size(),
               LNiveaux = B()->XiNiveau()->GetNumerosArticles().size();
  uint32_t n = 5;
  EXPECT_EQ(Refus([&] {
              TypeService r = Modele(m, 0, g, p);
              S->Creer(r, {}, n);
            }),
            "refusé par le double");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(NombreServices(), LServices);
  EXPECT_EQ(B()->XiRelationPeriodeNotationService()->GetNumerosArticles().size(), LRelations);
  EXPECT_EQ(B()->XiNiveau()->GetNumerosArticles().size(), LNiveaux);
  EXPECT_EQ(B()->XiClasse()->GetNumeroNiveau(k1), 0u);
}

// The co-teaching status and its display flags, on a service and through
// the array form, which keeps the elements done before a failure.
TEST_F(Notation, StatutDeCoEnseignement) {
  const uint32_t k = Classe(u"1A", E.Niveau(OCN_Pre_1ERE)), p = Professeur(u"Pierre");
  const uint32_t a = Creer(Modele(Matiere(u"Chimie"), k, 0, p)),
                 b = Creer(Modele(Matiere(u"Physique"), k, 0, p));
  for (bool v : {true, false}) {
    SCOPED_TRACE(v);
    S->ModifierStatutCoEnseignement(a, v);
    const TypeService& r = T()->Article(a);
    EXPECT_EQ(r.EstEnCoEnseignement, v);
    EXPECT_TRUE(r.AfficherSousMatiere);
    EXPECT_EQ(r.AfficherProfSousMatiere, v);
    EXPECT_EQ(r.AfficherMoyenneSousMatiere, !v);
    EXPECT_EQ(r.AfficherProfResponsable, !v);
    EXPECT_EQ(r.AfficherMatiereSousService, !v);
    EXPECT_EQ(r.AfficherMatiereProfSurMemeLigne, !v);
  }
  const std::vector<uint32_t> LTableau = {a, 999999, b};
  EXPECT_NE(
      Refus([&] { S->ModifierStatutCoEnseignementTableau(LTableau, true, OOT_AnnulerSiErreur); }),
      "(rien)");
  EXPECT_TRUE(T()->Article(a).EstEnCoEnseignement);
  EXPECT_FALSE(T()->Article(b).EstEnCoEnseignement);
  IPtr<IResultat> LResultat =
      S->ModifierStatutCoEnseignementTableau(LTableau, true, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(T()->Article(b).EstEnCoEnseignement);
  ASSERT_TRUE(LResultat);
}

// A class part is attached to a class service, which gets a sub-service on a
// sub-subject of its subject's label cut to 20 characters; a service that is
// no class part is left as it is.
TEST_F(Notation, RattachementDUnePartie) {
  const uint32_t k1 = Classe(u"TA", E.Niveau(OCN_Pre_TERMINALE)),
                 k2 = Classe(u"TB", E.Niveau(OCN_Pre_TERMINALE));
  const uint32_t g = Groupe(u"GT", {k1, k2}), p = Professeur(u"Tacite");
  const uint32_t m = Matiere(u"Sciences économiques et sociales");
  const uint32_t LGroupe = Creer(Modele(m, 0, g, p));
  const uint32_t LPartie = T()->ChercherService(GS_Matiere, m, k1, g, p);
  ASSERT_NE(LPartie, 0u);
  const uint32_t LCible = Creer(Modele(m, k1, 0, p));

  S->AffecterRattachement(LPartie, LCible);
  EXPECT_EQ(T()->Article(LPartie).IdentServiceRattachement, T()->GetIdent(LCible));
  const std::vector<uint32_t> LSous = Fils(LCible);
  ASSERT_EQ(LSous.size(), 1u);
  EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(T()->GetNumeroMatiere(LSous[0])),
            u"Sciences économiques");
  // Detached again; a group service is no class part.
  S->AffecterRattachement(LPartie, 0);
  EXPECT_EQ(T()->Article(LPartie).IdentServiceRattachement, 0u);
  S->AffecterRattachement(LGroupe, LCible);
  EXPECT_EQ(T()->Article(LGroupe).IdentServiceRattachement, 0u);
  EXPECT_EQ(Refus([&] { S->AffecterRattachement(LPartie, 999999); }), "Article inexistant");
}

// A service not in co-teaching given no co-teacher changes nothing, even for
// another responsible teacher; given one, it goes into co-teaching with a
// sub-service per teacher.
TEST_F(Notation, LesProfesseursDUnService) {
  const uint32_t k = Classe(u"6B", E.Niveau(OCN_Pre_6EME));
  const uint32_t p1 = Professeur(u"Abel"), p2 = Professeur(u"Berthe");
  const uint32_t n = Creer(Modele(Matiere(u"Technologie"), k, 0, p1));
  const TypeService LAvant = T()->Article(n);
  S->ModifierLesProfesseurs(n, p2, {});
  EXPECT_EQ(T()->Article(n).NumeroProfesseur, p1);
  EXPECT_TRUE(Fils(n).empty());
  EXPECT_EQ(T()->Article(n).EstEnCoEnseignement, LAvant.EstEnCoEnseignement);

  const std::vector<uint32_t> LCo = {p2};
  S->ModifierLesProfesseurs(n, p1, LCo);
  EXPECT_TRUE(T()->Article(n).EstEnCoEnseignement);
  const std::vector<uint32_t> LFils = Fils(n);
  ASSERT_EQ(LFils.size(), 2u);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[0]), p1);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[1]), p2);
  for (uint32_t f : LFils) EXPECT_TRUE(T()->Article(f).EstIssuDeCoEnseignement);

  // The same teachers again: nothing; one more: its sub-service alone.
  S->ModifierLesProfesseurs(n, p1, LCo);
  EXPECT_EQ(Fils(n).size(), 2u);
  const uint32_t p3 = Professeur(u"Cyrille");
  const std::vector<uint32_t> LTrois = {p2, p3};
  S->ModifierLesProfesseurs(n, p1, LTrois);
  const std::vector<uint32_t> LApres = Fils(n);
  ASSERT_EQ(LApres.size(), 3u);
  EXPECT_EQ(T()->GetNumeroProfesseur(LApres[2]), p3);
  EXPECT_EQ(T()->GetNumeroProfesseur(n), p1);
}

// A single-field setter writes its field; its array form keeps the elements
// done before a failure.
TEST_F(Notation, SettersDUnChamp) {
  const uint32_t k = Classe(u"6C", E.Niveau(OCN_Pre_6EME)), p = Professeur(u"Cyrano");
  const uint32_t a = Creer(Modele(Matiere(u"Dessin"), k, 0, p)),
                 b = Creer(Modele(Matiere(u"Chant"), k, 0, p));
  uint32_t LSur = 0;
  E.Service<IServiceSurMatiere>()->Creer(u"Arts", LSur);
  S->ModifierSurMatiere(a, LSur);
  EXPECT_EQ(T()->Article(a).NumeroSurMatiere, LSur);
  S->ModifierVisibiliteDansReleve(a, false);
  EXPECT_FALSE(T()->Article(a).VisibleDansReleve);
  S->ModifierAttributFacultatif(a, true);
  EXPECT_TRUE(T()->Article(a).Facultatif);
  S->ModifierOrdreDansReleve(a, 3);
  EXPECT_EQ(T()->Article(a).OrdreDansReleve, 3u);
  const std::vector<uint32_t> LTableau = {a, 999999, b};
  EXPECT_NE(Refus([&] { S->ModifierFacultatifTableau(LTableau, true, OOT_AnnulerSiErreur); }),
            "(rien)");
  EXPECT_FALSE(T()->Article(b).Facultatif);
  S->ModifierVisibiliteDansReleveTableau(LTableau, false, OOT_ContinuerSiErreur);
  EXPECT_FALSE(T()->Article(b).VisibleDansReleve);
}

// The pupils' pillar relations a modern language's class service calls for,
// handed to their service (recorded here), each asked once.
class TElevesPiliersEssai : public essai_structure::TDouble,
                            public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TElevesPiliersEssai, TDouble)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  using TDouble::TDouble;
  void Creer(uint32_t e, uint32_t p, uint32_t l, uint32_t s, uint32_t& n) override {
    J->Noter("ElevePilier.Creer " + N(e) + " " + N(p) + " " + N(l) + " " + N(s));
    TypeRelationElevePilierDeCompetence r;
    B->XiRelationElevePilierDeCompetence()->ValeursParDefaut(r);
    r.NumeroEleve = e;
    r.NumeroPilierDeCompetence = p;
    r.NumeroPalier = l;
    r.NumeroService = s;
    n = B->XiRelationElevePilierDeCompetence()->CreerArticle(r);
  }
};

TEST_F(Notation, CompetencesDeLangueVivante) {
  const uint32_t k = Classe(u"4F", E.Niveau(OCN_Pre_4EME)), p = Professeur(u"Goethe");
  TypePilierDeCompetence pi;
  B()->XiPilierDeCompetence()->ValeursParDefaut(pi);
  pi.Code = u"LVE-A2";
  pi.Libelle = u"Langue";
  const uint32_t LPilier = E.Refs.Creer(B()->XiPilierDeCompetence(), pi);
  TypePalier pa;
  B()->XiPalier()->ValeursParDefaut(pa);
  const uint32_t LPalier = E.Refs.Creer(B()->XiPalier(), pa);
  TypeRelationClassePilierDeCompetence rc;
  rc.NumeroClasse = k;
  rc.NumeroPilierDeCompetence = LPilier;
  rc.NumeroPalier = LPalier;
  E.Refs.Creer(B()->XiRelationClassePilierDeCompetence(), rc);
  std::vector<uint32_t> LEleves;
  for (const char16_t* n : {u"Anna", u"Bruno"}) {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = n;
    LEleves.push_back(E.Refs.Creer(B()->XiEleve(), e));
    TypeRelationRessourceEleve r;
    B()->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = k;
    r.NumeroEleve = LEleves.back();
    r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
    r.DateFin = B()->ParametresAnnee()->GetDerniereDate();
    E.Refs.Creer(B()->XiRelationRessourceEleve(), r);
  }
  const uint32_t LAllemand = Matiere(u"Allemand"), LLatin = Matiere(u"Latin");
  TypeMatiere m = B()->XiMatiere()->Article(LAllemand);
  m.EstLVE = true;
  B()->XiMatiere()->Modifier(LAllemand, m);

  // Not recorded (the declared service taken out of the list): the creation
  // that needs it refuses whole, the one that does not goes on.
  E.Proxies.SetProxy(IServiceRelationElevePilierDeCompetence::IID, nullptr);
  EXPECT_NE(Refus([&] { Creer(Modele(LAllemand, k, 0, p)); }).find("Service non recensé"),
            std::string::npos);
  EXPECT_EQ(T()->ChercherService(GS_Matiere, LAllemand, k, 0, p), 0u);
  EXPECT_NE(Creer(Modele(LLatin, k, 0, p)), 0u);

  essai_structure::SubstituerDouble<IServiceRelationElevePilierDeCompetence, TElevesPiliersEssai>(
      &E.Proxies, B(), &E.Journal);
  const uint32_t n = Creer(Modele(LAllemand, k, 0, p));
  ASSERT_NE(n, 0u);
  const auto S = [](uint32_t x) { return std::to_string(x); };
  std::vector<std::string> LAttendus;
  for (uint32_t e : LEleves)
    LAttendus.push_back("ElevePilier.Creer " + S(e) + " " + S(LPilier) + " " + S(LPalier) + " " +
                        S(n));
  EXPECT_EQ(E.Journal.De("ElevePilier"), LAttendus);
}

// --- The fictitious services of courses.

// A course's entries: one per week set of constant resources that make one
// class or one group with a teacher.
TEST_F(Notation, ServicesFictifsDesCours) {
  DureePlace(60);
  const uint32_t m = Matiere(u"Maths");
  const uint32_t k1 = Classe(u"6D"), k2 = Classe(u"6E");
  const uint32_t g = Groupe(u"G6", {k1, k2});
  const uint32_t p1 = Professeur(u"Euclide"), p2 = Professeur(u"Gauss");
  const uint32_t LPere = Cours(m, {}, TypeGenrePeriode::SemaineAB, 1, TypeParenteCours::CoursPere);
  struct Attendu {
    uint32_t Classe, Groupe;
    std::vector<uint32_t> Professeurs;
    TypeDomaine Domaine;
    int32_t Minutes;
  };
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    std::vector<Attendu> Entrees;
  };
  const TypeDomaine A = Semaines(1, 52);
  const Cas LCas[] = {
      {"deux classes sans groupe", Cours(m, {Prof(p1), Cl(k1), Cl(k2)}), {}},
      {"un groupe et une de ses classes",
       Cours(m, {Prof(p1), Gr(g), Cl(k1)}),
       {{0, g, {p1}, A, 60}}},
      {"deux professeurs", Cours(m, {Prof(p2), Prof(p1), Cl(k1)}), {{k1, 0, {p1, p2}, A, 60}}},
      {"sans professeur", Cours(m, {Cl(k1)}), {}},
      {"semaine A d'une heure",
       Cours(m, {Prof(p1), Cl(k1)}, TypeGenrePeriode::SemaineA),
       {{k1, 0, {p1}, A, 30}}},
      {"cours pere", LPere, {}},
      {"cours fils",
       Cours(m, {Prof(p1), Cl(k2)}, TypeGenrePeriode::SemaineAB, 2, TypeParenteCours::CoursFils,
             LPere),
       {{k2, 0, {p1}, A, 120}}},
      {"changement a mi-annee",
       Cours(m, {{TypeGenreRessource::Professeur, p1, Semaines(1, 20)},
                 {TypeGenreRessource::Professeur, p2, Semaines(21, 52)},
                 Cl(k1)}),
       {{k1, 0, {p1}, Semaines(1, 20), 60}, {k1, 0, {p2}, Semaines(21, 52), 60}}},
  };
  TCacheCoursPourServicesInactifs LCache(B(), false, false, false, false);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TInfosCoursServicesFictifs LInfos;
    const std::vector<uint32_t> LCours = {c.Cours, 0, 999999};
    LCache.GetInfosCoursDeCours(LCours, LInfos);
    if (c.Entrees.empty()) {
      EXPECT_TRUE(LInfos.empty());
      continue;
    }
    ASSERT_EQ(LInfos.size(), 1u);
    const auto& l = LInfos.at(c.Cours);
    ASSERT_EQ(l.size(), c.Entrees.size());
    for (size_t i = 0; i < l.size(); ++i) {
      EXPECT_EQ(l[i].NumeroMatiere, m);
      EXPECT_EQ(l[i].NumeroClasse, c.Entrees[i].Classe);
      EXPECT_EQ(l[i].NumeroGroupe, c.Entrees[i].Groupe);
      EXPECT_EQ(l[i].Professeurs.GetItems(), c.Entrees[i].Professeurs);
      EXPECT_EQ(l[i].Domaine.Valeur(), c.Entrees[i].Domaine.Valeur());
      EXPECT_EQ(std::lround(double(l[i].HeuresEnseignees) * 1440), c.Entrees[i].Minutes);
      if (l[i].NumeroGroupe) {
        EXPECT_EQ(l[i].NomGroupeFictif, u"G6");
        EXPECT_EQ(l[i].Classes.GetItems(), (std::vector<uint32_t>{k1, k2}));
        EXPECT_EQ(l[i].ComposantesClasseDuGroupe.GetItems(), (std::vector<uint32_t>{k1, k2}));
      }
    }
  }
  // A course of week A of 1 h 01 min: 30 minutes, truncated.
  DureePlace(61);
  TInfosCoursServicesFictifs LInfos;
  const uint32_t c = Cours(m, {Prof(p1), Cl(k1)}, TypeGenrePeriode::SemaineA);
  LCache.GetInfosCoursDeCours(std::vector<uint32_t>{c}, LInfos);
  ASSERT_EQ(LInfos.at(c).size(), 1u);
  EXPECT_EQ(std::lround(double(LInfos.at(c)[0].HeuresEnseignees) * 1440), 30);
}

// A kept cache answers its former result until the course is marked stale;
// marking one course stales the courses that share its group too, and the
// others stay as cached.
TEST_F(Notation, CoursInvalidesAvecLeurGroupe) {
  const uint32_t m = Matiere(u"Arts"), k1 = Classe(u"5D"), k2 = Classe(u"5E"), k3 = Classe(u"5F");
  const uint32_t g = Groupe(u"GA", {k1, k2});
  const uint32_t p1 = Professeur(u"Monet"), p2 = Professeur(u"Renoir");
  const uint32_t c1 = Cours(m, {Prof(p1), Gr(g)}), c2 = Cours(m, {Prof(p1), Gr(g)}),
                 c3 = Cours(m, {Prof(p1), Cl(k3)});
  TCacheCoursPourServicesInactifs LCache(B(), true, false, false, false);
  const std::vector<uint32_t> LTous = {c1, c2, c3};
  TInfosCoursServicesFictifs LInfos;
  LCache.GetInfosCoursDeCours(LTous, LInfos);
  for (uint32_t c : {c2, c3}) Ressource(c, Prof(p2));
  const auto Profs = [&](uint32_t c) { return LInfos.at(c).front().Professeurs.GetItems(); };
  LCache.GetInfosCoursDeCours(LTous, LInfos);
  EXPECT_EQ(Profs(c2), std::vector<uint32_t>{p1});
  LCache.MarquerCoursInvalides(std::vector<uint32_t>{c1});
  LCache.GetInfosCoursDeCours(LTous, LInfos);
  EXPECT_EQ(Profs(c2), (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(Profs(c3), std::vector<uint32_t>{p1});
  // The selection by teacher finds them all; a room selection nothing.
  LCache.GetInfosCoursDeSelection(ProfesseurEx, std::vector<uint32_t>{p2}, LInfos);
  EXPECT_EQ(LInfos.size(), 2u);
  LCache.GetInfosCoursDeSelection(SalleEx, std::vector<uint32_t>{1}, LInfos);
  EXPECT_TRUE(LInfos.empty());
}

// A subscribed cache hears of a course resource added (as a stored table
// publishes it) and recomputes that course alone; once it is gone, the
// notifications reach nobody.
TEST_F(Notation, CacheAbonneAuxCours) {
  TPublisherBaseXi* LPublisher = B()->Publisher();
  ASSERT_NE(LPublisher, nullptr);
  const uint32_t m = Matiere(u"Danse"), k1 = Classe(u"5G"), k2 = Classe(u"5H");
  const uint32_t p1 = Professeur(u"Isadora"), p2 = Professeur(u"Nijinski");
  const uint32_t c1 = Cours(m, {Prof(p1), Cl(k1)}), c2 = Cours(m, {Prof(p1), Cl(k2)});
  const std::vector<uint32_t> LTous = {c1, c2};
  TInfosCoursServicesFictifs LInfos;
  const auto Profs = [&](uint32_t c) { return LInfos.at(c).front().Professeurs.GetItems(); };
  const auto Publier = [&](uint32_t ARelation) {
    LPublisher->NotifierTable(B()->XiRelationCoursRessource(), cNotifApresCreation, nullptr,
                              ARelation);
  };
  {
    TCacheCoursPourServicesInactifs LCache(B(), true, true, false, false);
    ASSERT_TRUE(LCache.Abonne());
    LCache.GetInfosCoursDeCours(LTous, LInfos);
    Publier(Ressource(c1, Prof(p2)));
    Ressource(c2, Prof(p2));  // not published
    LCache.GetInfosCoursDeCours(LTous, LInfos);
    EXPECT_EQ(Profs(c1), (std::vector<uint32_t>{p1, p2}));
    EXPECT_EQ(Profs(c2), std::vector<uint32_t>{p1});
  }
  EXPECT_EQ(LPublisher->NbAbonnementsTable(B()->XiRelationCoursRessource()), 0);
  Publier(Ressource(c2, Prof(Professeur(u"Pavlova"))));
  // Without simulation there is no subscription.
  TCacheCoursPourServicesInactifs LSansSimulation(B(), false, true, false, false);
  EXPECT_FALSE(LSansSimulation.Abonne());
}

// Whether a group service's group may go with it: a group of a distribution,
// named by no other table than those allowed (the grading services only
// when they are not checked), and, by number, no other service of the group.
TEST_F(Notation, LeGroupeDuServicePeutEtreSupprime) {
  const uint32_t k1 = Classe(u"1B"), k2 = Classe(u"1C"), p = Professeur(u"Lagrange");
  const uint32_t LReparti = Groupe(u"GR", {k1, k2}), LSaisi = Groupe(u"GS", {k1});
  TypeGroupe g = B()->XiGroupe()->Article(LReparti);
  g.CreeParRepartition = true;
  B()->XiGroupe()->Modifier(LReparti, g);
  const uint32_t m = Matiere(u"Statistiques");
  const uint32_t a = Creer(Modele(m, 0, LReparti, p)), b = Creer(Modele(m, 0, LSaisi, p));
  const uint32_t LPartie = T()->ChercherService(GS_Matiere, m, k1, LReparti, p);
  using U = TUtilitaireServicesInactifs;
  struct Cas {
    const char* Nom;
    uint32_t Service;
    bool VerifierServices, AttenduEnregistrement;
  };
  const Cas LCas[] = {{"groupe reparti", a, false, true},
                      {"services verifies", a, true, false},
                      {"groupe saisi", b, false, false},
                      {"partie de classe", LPartie, false, false}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(
        U::LeGroupeDuServicePeutEtreSupprime(B(), T()->Article(c.Service), c.VerifierServices),
        c.AttenduEnregistrement);
  }
  EXPECT_TRUE(U::LeGroupeDuServicePeutEtreSupprime(B(), a));
  EXPECT_FALSE(U::LeGroupeDuServicePeutEtreSupprime(B(), LPartie));
  EXPECT_FALSE(U::LeGroupeDuServicePeutEtreSupprime(B(), 999999));
  // Another service of the group, not one of its sons: it stays.
  Creer(Modele(Matiere(u"Probabilités"), 0, LReparti, p));
  EXPECT_FALSE(U::LeGroupeDuServicePeutEtreSupprime(B(), a));
}

// --- The services of courses.

TEST_F(Notation, ServicesPourLesCours) {
  DureePlace(60);
  const uint32_t m = Matiere(u"Lettres"), k1 = Classe(u"4D", E.Niveau(OCN_Pre_4EME)),
                 k2 = Classe(u"4E", E.Niveau(OCN_Pre_4EME));
  const uint32_t p1 = Professeur(u"Racine"), p2 = Professeur(u"Corneille"),
                 p3 = Professeur(u"Molière");

  // Two teachers: one service of the lower-numbered one in co-teaching, two
  // sub-services, the responsible one's first; its weekly hours written.
  const uint32_t c = Cours(m, {Prof(p2), Prof(p1), Cl(k1)}, TypeGenrePeriode::SemaineAB, 2);
  const std::vector<uint32_t> LCrees = PourLesCours({c});
  ASSERT_EQ(LCrees.size(), 1u);
  const uint32_t n = LCrees[0];
  EXPECT_EQ(T()->GetNumeroProfesseur(n), p1);
  EXPECT_TRUE(T()->Article(n).EstEnCoEnseignement);
  EXPECT_NEAR(double(T()->Article(n).VolumeHoraire) * 24, 2.0, 1e-9);
  const std::vector<uint32_t> LFils = Fils(n);
  ASSERT_EQ(LFils.size(), 2u);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[0]), p1);
  EXPECT_EQ(T()->GetNumeroProfesseur(LFils[1]), p2);
  // Again: covered by the existing service, nothing.
  EXPECT_TRUE(PourLesCours({c}).empty());

  // A service of the class by p3 with p1 as co-teacher: a course of p1 and
  // p2 yields a service of p2.
  TypeService r = Modele(m, k2, 0, p3);
  r.EstEnCoEnseignement = true;
  const uint32_t LAutre = Creer(r, {p1});
  ASSERT_EQ(Fils(LAutre).size(), 2u);
  const std::vector<uint32_t> LDeP2 = PourLesCours({Cours(m, {Prof(p1), Prof(p2), Cl(k2)})});
  ASSERT_EQ(LDeP2.size(), 1u);
  EXPECT_EQ(T()->GetNumeroProfesseur(LDeP2[0]), p2);
  EXPECT_FALSE(T()->Article(LDeP2[0]).EstEnCoEnseignement);
}

// A remote client names the courses by their Idents and gets the Idents of
// the services made; a consulting one is refused before anything is made.
TEST_F(Notation, ServicesPourLesCoursDUnClientDistant) {
  const uint32_t m = Matiere(u"Italien"), k = Classe(u"3F", E.Niveau(OCN_Pre_3EME)),
                 p = Professeur(u"Dante");
  const uint32_t c = Cours(m, {Prof(p), Cl(k)});
  const std::vector<uint32_t> LCours = {B()->XiCours()->GetIdent(c)};
  {
    essai_structure::TAppelantDistant<IServiceService> LLecteur(E, DeclarationServiceService(),
                                                                TConnexion::Consultation);
    std::vector<uint32_t> r;
    EXPECT_NE(Refus([&] {
                LLecteur->CreerServicesPourLesCours(LCours, InvalideEx, {}, false, false, r);
              }),
              "(rien)");
    EXPECT_EQ(NombreServices(), 0u);
  }
  // The selection's numbers travel by their genre's table, as a real
  // client declares them.
  const std::vector<TXiClientServeur_*> LTables =
      B()->GenresAssoc()->Tables(InfoType<TypeGenreRessourceEx>());
  essai_structure::TAppelantDistant<IServiceService> LDistant(
      E, DeclarationServiceService(), TConnexion::Modification, [&](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroEtGenreArticle(
            i, u"CreerServicesPourLesCours", u"ATableauRessources.Elements",
            int32_t(LTables.size()) - 1, LTables, u"AGenreRessourceEx");
      });
  std::vector<uint32_t> r;
  ASSERT_EQ(
      Refus([&] { LDistant->CreerServicesPourLesCours(LCours, InvalideEx, {}, false, false, r); }),
      "(rien)");
  const uint32_t n = T()->ChercherService(GS_Matiere, m, k, 0, p);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(r, std::vector<uint32_t>{T()->GetIdent(n)});

  // A selection of the class, by its Ident.
  const uint32_t m2 = Matiere(u"Portugais");
  const std::vector<uint32_t> LAutre = {B()->XiCours()->GetIdent(Cours(m2, {Prof(p), Cl(k)}))};
  const std::vector<uint32_t> LClasse = {B()->XiClasse()->GetIdent(k)};
  ASSERT_EQ(Refus([&] {
              LDistant->CreerServicesPourLesCours(LAutre, ClasseEx, LClasse, false, false, r);
            }),
            "(rien)");
  EXPECT_EQ(r.size(), 1u);
  EXPECT_NE(T()->ChercherService(GS_Matiere, m2, k, 0, p), 0u);
}

// A group course whose class already has a service of the subject by the
// same teachers makes no group service, unless asked; a selection of rooms
// makes nothing; a selection of classes keeps the group through its classes.
TEST_F(Notation, RegleDuGroupeEtSelections) {
  const uint32_t m = Matiere(u"Espagnol"), k1 = Classe(u"3D", E.Niveau(OCN_Pre_3EME)),
                 k2 = Classe(u"3E", E.Niveau(OCN_Pre_3EME));
  const uint32_t g = Groupe(u"Esp3", {k1, k2}), p = Professeur(u"Cervantes");
  Creer(Modele(m, k1, 0, p));
  const uint32_t c = Cours(m, {Prof(p), Gr(g)});
  struct Cas {
    const char* Nom;
    bool GroupeSiClasse;
    TypeGenreRessourceEx Genre;
    std::vector<uint32_t> Selection;
    bool Cree;
  };
  const Cas LCas[] = {
      {"service de classe present", false, InvalideEx, {}, false},
      {"salles", true, SalleEx, {1}, false},
      {"autre classe", true, ClasseEx, {999}, false},
      {"une classe du groupe", true, ClasseEx, {k2}, true},
  };
  for (const Cas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    const size_t LAvant = NombreServices();
    const std::vector<uint32_t> LCrees = PourLesCours({c}, x.GroupeSiClasse, x.Genre, x.Selection);
    EXPECT_EQ(LCrees.size(), x.Cree ? 1u : 0u);
    if (x.Cree) {
      EXPECT_EQ(T()->GetNumeroGroupe(LCrees[0]), g);
    } else {
      EXPECT_EQ(NombreServices(), LAvant);
    }
  }
}

// The progression fails on its n-th call: with the system's exception the
// creation is left out alone; with any other failure the whole call is
// undone and no number is answered.
class TProgressionsAuNieme : public essai_structure::TDouble,
                             public TNonApplicable_IServiceProgression {
 public:
  TS_CLASSE(TProgressionsAuNieme, TDouble)
  TS_INTERFACES(IServiceProgression)
  TProgressionsAuNieme(TBaseXiSco* B, essai_structure::TJournal* J, int AEchec, bool ASysteme)
      : TDouble(B, J), FEchec(AEchec), FSysteme(ASysteme) {}
  void CreerParDefautDeService(uint32_t, uint32_t& n) override {
    n = 0;
    if (++FAppels != FEchec) return;
    if (FSysteme) throw Exception(u"refusé par le double");
    throw std::runtime_error("erreur de programmation");
  }

 private:
  int FEchec, FAppels = 0;
  bool FSysteme;
};

TEST_F(Notation, UneCreationEnEchecParmiLesCours) {
  const uint32_t k = Classe(u"2D", E.Niveau(OCN_Pre_2ND)), p = Professeur(u"Voltaire");
  const uint32_t m1 = Matiere(u"SVT"), m2 = Matiere(u"SES"), m3 = Matiere(u"NSI");
  const std::vector<uint32_t> LCours = {Cours(m1, {Prof(p), Cl(k)}), Cours(m2, {Prof(p), Cl(k)}),
                                        Cours(m3, {Prof(p), Cl(k)})};
  for (bool LSysteme : {true, false}) {
    SCOPED_TRACE(LSysteme);
    for (uint32_t n : B()->XiRelationPeriodeNotationService()->GetNumerosArticles())
      B()->XiRelationPeriodeNotationService()->Supprimer(n);
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    IPtr<IProxyServiceInvocable> LProxy =
        Nouveau<essai_structure::TProxyDouble>(IServiceProgression::IID);
    LProxy->SetService(
        IPtr<IInterface>(Nouveau<TProgressionsAuNieme>(B(), &E.Journal, 3, LSysteme)));
    E.Proxies.SetProxy(IServiceProgression::IID, LProxy);

    std::vector<uint32_t> LCrees = {12345};
    std::string LMessage = "(rien)";
    try {
      S->CreerServicesPourLesCours(LCours, InvalideEx, {}, false, false, LCrees);
    } catch (const std::exception& e) {
      LMessage = e.what();
    }
    if (LSysteme) {
      EXPECT_EQ(LMessage, "(rien)");
      ASSERT_EQ(LCrees.size(), 2u);
      for (uint32_t n : LCrees) EXPECT_NE(T()->GetNumeroMatiere(n), m3);
      EXPECT_EQ(NombreServices(), 2u);
      EXPECT_EQ(B()->XiRelationPeriodeNotationService()->GetNumerosArticles().size(), 2u);
    } else {
      EXPECT_NE(LMessage, "(rien)");
      EXPECT_TRUE(LCrees.empty());
      EXPECT_EQ(NombreServices(), 0u);
      EXPECT_TRUE(B()->XiRelationPeriodeNotationService()->GetNumerosArticles().empty());
    }
  }
}

// --- Sub-subjects and super-subjects.

TEST_F(Notation, SousMatiereDeLaMatiere) {
  IPtr<IServiceSousMatiere> s = E.Service<IServiceSousMatiere>();
  const uint32_t m = Matiere(u"Géographie");
  uint32_t a = 5, b = 5;
  s->CreerDeMatiere(m, a);
  s->CreerDeMatiere(m, b);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(b, a);
  EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(a), u"Géographie");
  EXPECT_EQ(B()->XiSousMatiere()->GetNumeroMatiereMere(a), m);
  // Renamed: a second sub-subject with the new label.
  TypeMatiere r = B()->XiMatiere()->Article(m);
  r.Libelle = u"Géopolitique";
  B()->XiMatiere()->Modifier(m, r);
  uint32_t c = 0;
  s->CreerDeMatiere(m, c);
  EXPECT_NE(c, a);
  EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(c), u"Géopolitique");
  // An empty label: nothing, 0.
  r.Libelle = u"";
  B()->XiMatiere()->Modifier(m, r);
  const size_t LAvant = B()->XiSousMatiere()->GetNumerosArticles().size();
  uint32_t d = 5;
  s->CreerDeMatiere(m, d);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(B()->XiSousMatiere()->GetNumerosArticles().size(), LAvant);
  EXPECT_EQ(Refus([&] { s->CreerDeMatiere(999999, d); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { s->Creer(0, u"Oral", d); }), "Article inexistant");

  s->ModifierLibelle(a, u"Écrit");
  EXPECT_EQ(B()->XiSousMatiere()->GetLibelle(a), u"Écrit");
}

TEST_F(Notation, SurMatieres) {
  IPtr<IServiceSurMatiere> s = E.Service<IServiceSurMatiere>();
  uint32_t n = 0;
  s->Creer(u"Sciences", n);
  ASSERT_NE(n, 0u);
  s->ModifierLibelle(n, u"Sciences et techniques");
  EXPECT_EQ(B()->XiSurMatiere()->Article(n).Libelle, u"Sciences et techniques");
  EXPECT_EQ(Refus([&] { s->ModifierLibelle(999999, u"x"); }), "Article inexistant");
}

// --- The interface.

// The 68 slots in order, and the parameter names of the operations built here.
TEST(InterfaceServiceNotation, SoixanteHuitOperationsDansLOrdre) {
  const char* const KNoms[] = {"Creer",
                               "CreerSousService",
                               "CreerServicePartieGroupePourClasse",
                               "CreerServicesPourLesCours",
                               "Modifier",
                               "ModifierStatutCoEnseignement",
                               "ModifierStatutCoEnseignementTableau",
                               "AffecterRattachement",
                               "ModifierSurMatiere",
                               "ModifierSurMatiereTableau",
                               "ModifierMatiere",
                               "ModifierMatiereTableau",
                               "ModifierGroupe",
                               "ModifierGroupeTableau",
                               "ModifierProfesseurResponsable",
                               "ModifierProfesseur",
                               "ModifierProfesseurTableau",
                               "ModifierLesProfesseurs",
                               "Parametrer",
                               "ParametrerTableau",
                               "ModifierOrdreDansReleve",
                               "ModifierOrdreRegroupement",
                               "ModifierOrdreRegroupementTableau",
                               "ModifierOrdreDansRegroupement",
                               "ModifierOrdreDansRegroupementTableau",
                               "ModifierVisibiliteDansReleve",
                               "ModifierVisibiliteDansReleveTableau",
                               "ModifierAfficherMoyenneRegroupement",
                               "ModifierAfficherMoyenneRegroupementTableau",
                               "ModifierAppreciationParSousService",
                               "ModifierAppreciationParSousServiceTableau",
                               "ModifierAttributFacultatif",
                               "ModifierVolumeHoraire",
                               "ReInitialiserVolumeHoraireDuTableau",
                               "ModifierCoefficientGeneral",
                               "ModifierCoefficientGeneralTableau",
                               "ModifierAfficherSurMatiere",
                               "ModifierAfficherSurMatiereTableau",
                               "ModifierAfficherSousMatiere",
                               "ModifierAfficherSousMatiereTableau",
                               "ModifierAfficherMoyenneSousMatiere",
                               "ModifierAfficherMoyenneSousMatiereTableau",
                               "ModifierAvecMoyenneMatiere",
                               "ModifierAvecMoyenneMatiereTableau",
                               "ModifierAfficherProfResponsable",
                               "ModifierAfficherProfResponsableTableau",
                               "ModifierAfficherProfSousMatiere",
                               "ModifierAfficherProfSousMatiereTableau",
                               "ModifierAfficherToutProfSurLigneResponsable",
                               "ModifierAfficherToutProfSurLigneResponsableTableau",
                               "ModifierAfficherMatiereProfSurMemeLigne",
                               "ModifierAfficherMatiereProfSurMemeLigneTableau",
                               "ModifierAfficherMatiereSousService",
                               "ModifierEstIssuDeCoEnseignement",
                               "ModifierEstIssuDeCoEnseignementTableau",
                               "ModifierEstPersonnalise",
                               "ModifierEstPersonnaliseTableau",
                               "AffecterCoefficientGeneral",
                               "ModifierFacultatifTableau",
                               "ModifierOrdreDansReleveTableau",
                               "ModifierParametrageParDefautDesNonPersonnalises",
                               "AppliquerParametrageReleveDeLaClasseAuTableauDeClasses",
                               "Supprimer",
                               "SupprimerTableau",
                               "InitialiserLesServicesSuiteALImportDesCours",
                               "FusionnerServiceEnGroupeDansGroupe",
                               "DupliquerContenuServiceNumeroDansServiceNumero",
                               "ModifierGroupeDeServiceEnGroupeNumero"};
  const auto& LMethodes = InterfaceInvocable(IServiceService::IID)->Methodes();
  ASSERT_EQ(LMethodes.size(), std::size(KNoms));
  for (size_t i = 0; i < LMethodes.size(); ++i) {
    EXPECT_EQ(VersUtf8(LMethodes[i].Nom), KNoms[i]) << i + 1;
    EXPECT_FALSE(LMethodes[i].Droit.empty()) << KNoms[i];
  }
  // The parameters of the operations built here, by name and in order.
  struct Cas {
    size_t Slot;
    std::vector<std::string> Parametres;
  };
  const Cas LCas[] = {
      {1, {"AService", "ATabNoCoEnseignant", "ANumeroCree"}},
      {2,
       {"ANumeroService", "ANumeroSousMatiere", "ACoefficient", "ADeplacerDevoirs",
        "ASurNouveauSousService", "ANumeroProfesseur", "ANumeroCree"}},
      {3, {"ANumeroServiceGroupe", "ANumeroClasse", "ANumeroCree"}},
      {4,
       {"ANumerosCours", "AGenreRessourceEx", "ATableauRessources",
        "AAutoriseCreationGroupesManquants", "AAutoriserSrvGrpeSiSrvClassePresent",
        "AServicesCrees"}},
      {6, {"ANumeroService", "AEstEnCoEnseignement"}},
      {7, {"ATableauServices", "AEstEnCoEnseignement", "AOption"}},
      {8, {"ANumeroService", "ANumeroServiceRattachement"}},
      {18, {"ANumeroService", "ANumeroProfesseur", "ATableauCoEnseignants"}},
      {64, {"ATableauServices", "AAutoriserSuppressionGroupe", "AOption"}},
      {65, {"ANumerosCours", "AServicesCrees"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Slot);
    std::vector<std::string> p;
    for (const TInfoParametreMethode& i : LMethodes[c.Slot - 1].Parametres)
      p.push_back(VersUtf8(i.Nom));
    EXPECT_EQ(p, c.Parametres);
  }
}

TEST_F(Notation, DroitsDesOperations) {
  const uint32_t k = Classe(u"3B", E.Niveau(OCN_Pre_3EME)), p = Professeur(u"Zola");
  const uint32_t n = Creer(Modele(Matiere(u"Option"), k, 0, p));
  const uint32_t g = Groupe(u"Atelier", {k});
  // The merge and the change of a group service's group are an
  // administrator's.
  for (const TConnexion c : {TConnexion::Modification, TConnexion::Administrateur}) {
    SCOPED_TRACE(int(c));
    essai_structure::TAppelantDistant<IServiceService> LDistant(E, DeclarationServiceService(), c);
    const uint32_t i = T()->GetIdent(n), j = B()->XiGroupe()->GetIdent(g);
    for (const std::string& m :
         {Refus([&] { LDistant->FusionnerServiceEnGroupeDansGroupe(i, j); }),
          Refus([&] { LDistant->ModifierGroupeDeServiceEnGroupeNumero(i, j); })})
      EXPECT_EQ(m == "(rien)", c == TConnexion::Administrateur) << m;
    EXPECT_EQ(T()->GetNumeroGroupe(n), 0u);
  }
  // A change needs the right to modify the base.
  struct Cas {
    TConnexion Connexion;
    bool Accepte;
  };
  for (const Cas& c : {Cas{TConnexion::Consultation, false}, Cas{TConnexion::Modification, true}}) {
    SCOPED_TRACE(int(c.Connexion));
    essai_structure::TAppelantDistant<IServiceService> LDistant(E, DeclarationServiceService(),
                                                                c.Connexion);
    const std::string m =
        Refus([&] { LDistant->ModifierStatutCoEnseignement(T()->GetIdent(n), true); });
    EXPECT_EQ(m == "(rien)", c.Accepte) << m;
    EXPECT_EQ(T()->Article(n).EstEnCoEnseignement, c.Accepte);
  }
}

}  // namespace
}  // namespace essai_service_notation
}  // namespace tessaron
