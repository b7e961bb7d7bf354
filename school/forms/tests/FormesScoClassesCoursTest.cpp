// The stored forms of classes, planned classes, contracts, courses, planned
// courses, availabilities and national divisions: stored bytes, required
// references by origin, mode and direction, the main teachers and levels of
// older class files, the empty records, the course hooks and the two course
// converters of older bases, over services of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/forms/tests/FormesScoClassesCoursServicesEssai.inl"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/forms/timetable/FormesScoCours.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {
namespace formes_classes_cours_essai {

using namespace essai;

// The stored bytes of a stored record through AForme's serialiser.
template <class TNet>
std::vector<uint8_t> Octets(TNetXi* AForme, const TNet& AStocke) {
  // AStocke must be the stored type that AForme was made for, since the form takes only its
  // address. The stream is written in memory, so the bytes returned are exactly those of one
  // record, with no section header around them.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  AForme->EcrireArticle(f.get(), &AStocke);
  return LFlux.Octets();
}

// Copies four bytes rather than casting, because the offsets used below are often not multiples of
// four. Nothing checks the bounds, so each test asserts the size of the bytes before it reads from
// them. The value comes out in the host's byte order.
uint32_t Cardinal(const std::vector<uint8_t>& o, size_t AOffset) {
  uint32_t v = 0;
  std::memcpy(&v, o.data() + AOffset, 4);
  return v;
}

// Both ends belong to the domain: weeks 1 to 30 less weeks 20 to 30 give Semaines(1, 19) in the
// converter tests.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// A school base declaring the tables of ADeclarations at the program's
// version, with the services of the tests and the targets a class needs.
class FormesClassesCours : public ::testing::Test {
 protected:
  // b is declared before s and so is built first, because the services register in the base that
  // b.Xi() returns; they are also destroyed before it. A derived fixture can pass a shorter list
  // of declarations.
  explicit FormesClassesCours(TListeDeclarationsTables ADeclarations = DeclarationsTablesSco())
      : b(std::move(ADeclarations)), s(b.Xi()) {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    // These records are inserted raw, past the services, so the set-up does not depend on what a
    // test later refuses in the journal. Their numbers are kept because each class built by
    // Classe() needs an establishment and constraints.
    Etablissement = InsererCC(X()->XiEtablissementBase(), TypeEtablissementBase{});
    Contraintes = InsererCC(X()->XiContraintesClasse(), TypeContraintesClasse{});
    TypeNiveau n;
    n.Libelle = u"6e";
    Niveau = InsererCC(X()->XiNiveau(), n);
    Maquette = InsererCC(X()->XiMaquetteReleve(), TypeMaquetteReleve{0, OCMR_Utilisateur, u"M"});
    // A class names the standard layout.
    X()->XiMaquetteReleve()->SetNumeroReleveStandard(Maquette);
  }
  TBaseXiSco* X() const { return b.Xi(); }
  // Gives a class that lacks only its level: NumeroNiveau stays 0, so a test that wants a class
  // complete in mode 1 has to set it. The record is only built here; the caller inserts it.
  TypeClasse Classe(const UString& ANom,
                    TypeOrigineCreationClasse AOrigine = OCCL_Utilisateur) const {
    TypeClasse c;
    X()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.OrigineCreation = AOrigine;
    c.NumeroEtablissementBase = Etablissement;
    c.NumeroContraintes = Contraintes;
    return c;
  }
  // Records in memory point to each other by Numero, stored records by Ident. A test that fills a
  // stored record by hand goes through here to turn one into the other.
  uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return ATable->GetIdent(ANumero);
  }
  std::vector<std::string> Appels() const { return s.J.Appels; }
  // A simple course (identifier 7), a father (identifier 60), its son by a
  // father relation, and a son without one.
  struct QuatreCours {
    // The values are the numbers the table gave, not the IdentifiantCours values.
    uint32_t Simple, Pere, Fils, Orphelin;
  };
  // The order of insertion is simple, father, son, orphan, because a braced list is evaluated from
  // left to right. The same LFils record is inserted twice, and the relation below names only the
  // first of the two, which is what leaves the last one without a father. The greatest
  // IdentifiantCours set here is 60.
  QuatreCours InsererQuatreCours() {
    TXiCours* t = X()->XiCours();
    TypeCours LSimple = b.Sco.CoursValide();
    LSimple.IdentifiantCours = 7;
    TypeCours LPere = b.Sco.CoursValide();
    LPere.Parente = TypeParenteCours::CoursPere;
    LPere.IdentifiantCours = 60;
    TypeCours LFils = b.Sco.CoursValide();
    LFils.Parente = TypeParenteCours::CoursFils;
    const QuatreCours q{InsererCC(t, LSimple), InsererCC(t, LPere), InsererCC(t, LFils),
                        InsererCC(t, LFils)};
    InsererCC(X()->XiRelationCours(), TypeRelationCours{0, q.Pere, q.Fils});
    return q;
  }

  // Keep b before s: the construction of s uses b, and the reverse order of destruction lets s
  // leave the base while it still exists.
  TBaseFormesScoEssai b;
  TServicesClassesCoursEssai s;
  uint32_t Etablissement = 0, Contraintes = 0, Niveau = 0, Maquette = 0;
};

// --- Stored bytes.

TEST_F(FormesClassesCours, OctetsDUneClasseCouleurAvantContraintes) {
  // Each field gets a value of its own, so that a shifted or swapped field shows at its offset.
  // The colour is written low byte first: 0x00332211 becomes 11 22 33 00 at offset 48, between the
  // establishment at 44 and the constraints at 52.
  TypeNetClasse c;
  c.Ident = 3;
  c.IdentEtablissementBase = 7;
  c.Couleur = 0x00332211;
  c.IdentContraintes = 9;
  c.DatesSaisieOrientations[DSO_Debut1iereDemandeFamille] = 1.5;
  c.PublierSaisieOrientations[PSO_Avis] = true;
  c.IdentMaquetteReleve = 4;
  const std::vector<uint8_t> o = Octets(b.Net->GetNetTableParNom(u"CLASSE"), c);
  ASSERT_EQ(o.size(), 133u);  // empty strings: 4-byte counts
  EXPECT_EQ(Cardinal(o, 44), 7u);
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 48, o.begin() + 52),
            (std::vector<uint8_t>{0x11, 0x22, 0x33, 0}));
  EXPECT_EQ(Cardinal(o, 52), 9u);
  // The dates start at 56 and six doubles take 48 bytes, so the three publication flags start at
  // 56 + 48 = 104. Only the second flag was set, hence 0, 1, 0.
  double LDate = 0;
  std::memcpy(&LDate, o.data() + 56, 8);
  EXPECT_EQ(LDate, 1.5);  // six dates, 48 bytes
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 104, o.begin() + 107),
            (std::vector<uint8_t>{0, 1, 0}));
  EXPECT_EQ(Cardinal(o, 125), 4u);
}

// The second argument of InstancierForme picks the form: 0 is the current one and 1 the first
// older one. The stored type handed to Octets has to match that choice.
TEST_F(FormesClassesCours, OctetsDesFormesAnciennesEtDesCours) {
  TypeNetClasseAvant2400 a;
  a.IdentNiveau = 5;
  a.IdentProfPrincipal = 12;
  a.IdentProfPrincipal2 = 13;
  const std::vector<uint8_t> oa = Octets(b.InstancierForme(DeclarationClasse(), 1), a);
  // 141 bytes are 8 more than the 133 of the current layout, the width of the two main teachers,
  // who follow the level at 18 and 22.
  ASSERT_EQ(oa.size(), 141u);
  EXPECT_EQ(Cardinal(oa, 14), 5u);
  EXPECT_EQ(Cardinal(oa, 18), 12u);
  EXPECT_EQ(Cardinal(oa, 22), 13u);

  TypeNetCours c;
  c.IdentificateurBaseKiv = 8;
  c.IdentKIV = 9;
  // Sets are stored as bits. S1 and S2 are bits 0 and 1, giving 0x03. In InfosCours, element 0 is
  // bit 0 of the first byte (0x01), and element 9 = 8 + 1 is bit 1 of the second (0x02).
  c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
  c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
  c.InfosCours.Inclure(0);
  c.InfosCours.Inclure(9);
  c.IdentMatiere = 6;
  const std::vector<uint8_t> oc = Octets(b.InstancierForme(DeclarationCours(), 0), c);
  ASSERT_EQ(oc.size(), 113u);
  EXPECT_EQ(Cardinal(oc, 4), 8u);
  EXPECT_EQ(Cardinal(oc, 8), 9u);
  EXPECT_EQ(oc[13], 0x03);  // ChoixSemaine: one byte, then four 8-byte domains
  EXPECT_EQ(oc[70], 0x01);  // InfosCours: two bytes
  EXPECT_EQ(oc[71], 0x02);
  EXPECT_EQ(Cardinal(oc, 81), 6u);

  // The older course has no IdentificateurBaseKiv. Its four bytes are gone, so the size is 113 - 4
  // = 109 and IdentKIV moves from offset 8 to offset 4.
  TypeNetCoursScoAvant23_0_0 v;
  v.IdentKIV = 9;
  const std::vector<uint8_t> ov = Octets(b.InstancierForme(DeclarationCours(), 1), v);
  ASSERT_EQ(ov.size(), 109u);
  EXPECT_EQ(Cardinal(ov, 4), 9u);

  // The array is a 4-byte count at offset 16 followed by elements of 14 bytes, whose last two
  // bytes are the flags. The second element starts at 20 + 14 = 34, so its flags are at 46 and 47.
  // The two elements have opposite flags, so reading the wrong element would fail.
  TypeNetCoursPrevisionnel p;
  p.ListeCompositions = {{2, TypeDuree(1.5), true, false}, {1, TypeDuree(1), false, true}};
  const std::vector<uint8_t> op = Octets(b.InstancierForme(DeclarationCoursPrevisionnel(), 0), p);
  ASSERT_EQ(op.size(), 16u + 4u + 2u * 14u);
  EXPECT_EQ(Cardinal(op, 16), 2u);
  EXPECT_EQ(op[20 + 14 + 12], 0);  // Quinzaine of the second
  EXPECT_EQ(op[20 + 14 + 13], 1);  // Dedoublement of the second
}

// --- Form choice by version.

TEST(ChoixFormesClassesCours, SeuilsDesFormesAnciennes) {
  // Ancienne tells whether the form chosen for that version must differ from the declaration's
  // current form; which older form it is does not matter here.
  struct TCas {
    const TDeclarationTableStockee* Declaration;
    TypeVersion Version;
    bool Ancienne;
  };
  const std::vector<TCas> LCas = {
      {&DeclarationCours(), {22, 9, 0, 0}, true},
      {&DeclarationCours(), {23, 0, 0, 0}, false},
      {&DeclarationClasse(), {23, 9, 0, 0}, true},
      {&DeclarationClasse(), {24, 0, 0, 0}, false},
      {&DeclarationClassePrev(), {23, 255, 255, 255}, true},
      {&DeclarationCoursPrevisionnel(), {24, 0, 0, 0}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Declaration->Nom) + " " + std::to_string(c.Version.VersionMajeure()));
    const auto f = ChoisirForme(*c.Declaration, c.Version, PCV_NEBRIX);
    EXPECT_EQ(f != c.Declaration->FormeCourante, c.Ancienne);
  }
}

// --- Classes: references by origin, mode and direction.

TEST_F(FormesClassesCours, NiveauEtMaquetteRequisSelonOrigineModeEtSens) {
  // The cast makes sure that the fixture's version selected the current class form, the one whose
  // rules the cases describe.
  TNetXi* f = b.Net->GetNetTableParNom(u"CLASSE");
  ASSERT_NE(dynamic_cast<TNetClasse*>(f), nullptr);
  // Both missing references are reported under one title, in the order level then layout. Reading
  // names the missing record by its stored IDENT, writing by its Numero.
  const std::string LDeuxLecture =
      "Erreur conversion déserialisation TXiClasse\n  Article inexistant TXiNiveau - IDENT = 0\n"
      "  Article inexistant TXiMaquetteReleve - IDENT = 0\n";
  const std::string LDeuxEcriture =
      "Erreur conversion sérialisation TXiClasse\n  Article inexistant TXiNiveau - Numero = 0\n"
      "  Article inexistant TXiMaquetteReleve - Numero = 0\n";
  const uint32_t LVide = InsererCC(X()->XiClasse(), Classe(u"", OCCL_Vide));
  const uint32_t LAutre = InsererCC(X()->XiClasse(), Classe(u"6A"));
  // Writing knows the empty class by this number. In the writing cases the record converted is
  // Classe(u"x"), of user origin, each time, so only the number of the article passed along
  // exempts LVide from the level and the layout.
  X()->XiClasse()->SetNumeroClasseVide(LVide);
  struct TCas {
    const char* Nom;
    bool Lecture;
    TypeOrigineCreationClasse Origine;  // reading: the stored origin
    uint32_t Article;                   // writing: the article written
    int32_t Mode;
    std::string Erreurs;
  };
  // Mode 1 makes the level and the layout required, mode 0 tolerates their absence. The empty
  // class escapes the requirement even in mode 1: through the stored origin when reading, through
  // the article's number when writing. The Origine column is not used by the writing cases.
  const std::vector<TCas> LCas = {
      {"lecture vide mode 1", true, OCCL_Vide, 0, 1, ""},
      {"lecture utilisateur mode 1", true, OCCL_Utilisateur, 0, 1, LDeuxLecture},
      {"lecture utilisateur mode 0", true, OCCL_Utilisateur, 0, 0, ""},
      {"écriture de la classe vide mode 1", false, OCCL_Vide, LVide, 1, ""},
      {"écriture d'une autre classe mode 1", false, OCCL_Utilisateur, LAutre, 1, LDeuxEcriture},
      {"écriture d'une autre classe mode 0", false, OCCL_Utilisateur, LAutre, 0, ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IErreur> e;
    if (c.Lecture) {
      TypeNetClasse n;
      n.Ident = 40;
      n.OrigineCreation = c.Origine;
      // The establishment and the constraints get valid identifiers, so the only references that
      // can fail are the level and the layout, both left at 0.
      n.IdentEtablissementBase = IdentDe(X()->XiEtablissementBase(), Etablissement);
      n.IdentContraintes = IdentDe(X()->XiContraintesClasse(), Contraintes);
      // The destination is filled with values that differ from the expected ones, to show what the
      // conversion overwrites. Visible goes from false to true and the name is emptied;
      // EstExtraitPostBac ends true in mode 1 and false in mode 0; EstExtrait is not touched.
      TypeClasse m = Classe(u"avant");
      m.Visible = false;
      m.EstExtraitPostBac = true;
      m.EstExtrait = true;
      f->ConvertirLecture(&n, &m, e, c.Mode);
      EXPECT_TRUE(m.Visible);
      EXPECT_EQ(m.EstExtraitPostBac, c.Mode == 1);
      EXPECT_TRUE(m.EstExtrait);
      EXPECT_EQ(m.NumeroEtablissementBase, Etablissement);
      EXPECT_EQ(m.Nom, u"");
    } else {
      TypeClasse m = Classe(u"x");
      m.NumeroMaquetteReleve = 0;  // neither level nor layout
      f->ConvertirEcriture(&m, f->Buffer(), e, c.Article, c.Mode);
    }
    EXPECT_EQ(ArbreErreurs(e), c.Erreurs);
  }
}

// --- Older class files: main teachers and levels.

class ClassesAnciennes : public FormesClassesCours {
 protected:
  // Only the class table is declared, so the sections written and read here are those of classes
  // alone. The twelve teachers go into a fresh table and get the identifiers 1 to 12, so the
  // teacher of Ident 12 is Professeurs[11].
  ClassesAnciennes() : FormesClassesCours({&DeclarationClasse()}) {
    for (int i = 1; i <= 12; ++i) {
      TypeProfesseur p;
      p.Nom = DepuisUtf8("P" + std::to_string(i));
      Professeurs.push_back(InsererCC(X()->XiProfesseur(), p));
    }
  }
  // The section of the classes as a file of 23.x writes it: class 1 of
  // no level and main teachers (0, 12), class 2 of a level and an unknown
  // teacher, class 3 the empty class.
  std::vector<uint8_t> SectionAncienne() {
    // The declarations hold the address of Encodeur, which is why it is a member and not a local
    // of this method. The forms have to be instantiated again after the list changes, or the
    // section would still be written by the previous form.
    Encodeur = DeclarationEncodeur(DeclarationClasse(), &ConstruireForme<TEncodeurClasseAvant2400>);
    b.Net->Declarations = {&Encodeur};
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    // The encoder looks a pair up at index Ident - 1, so the classes below are inserted with the
    // explicit identifiers 1, 2 and 3. Teacher 99 does not exist; the zeros stand for no teacher.
    TEncodeurClasseAvant2400::ProfsPrincipaux() = {{0, 12}, {99, 0}, {0, 0}};
    InsererCC(X()->XiClasse(), Classe(u"6A"), 1);
    TypeClasse c2 = Classe(u"6B");
    c2.NumeroNiveau = Niveau;
    InsererCC(X()->XiClasse(), c2, 2);
    InsererCC(X()->XiClasse(), Classe(u"", OCCL_Vide), 3);
    std::vector<uint8_t> o = b.EcrireSection(u"CLASSE");
    // The list is static and shared by all the tests of the program, so it is emptied as soon as
    // the bytes are made. The classes are then removed, while the teachers and the level stay for
    // the references to resolve. The caller still has to call Instancier with the version it wants
    // to read.
    TEncodeurClasseAvant2400::ProfsPrincipaux().clear();
    Vider();
    b.Net->Declarations = {&DeclarationClasse()};
    return o;
  }
  // Removes the class of rank 1 until none is left, so no index has to follow the deletions.
  void Vider() {
    while (X()->XiClasse()->NbArticles() > 0)
      X()->XiClasse()->DoSupprimer(X()->XiClasse()->NumeroDeRang(1));
  }
  // A class read back is looked up by Ident, which the file keeps, and not by a number noted
  // before the table was emptied. The tests take 0 as not found.
  uint32_t ClasseDIdent(uint32_t AIdent) const {
    return X()->XiClasse()->GetNumeroParIdent(AIdent);
  }

  TDeclarationTableStockee Encodeur;
  std::vector<uint32_t> Professeurs;
};

// Class 1 has no level, so the level service is called for it, and its only teacher, the second,
// gives one relation; the 0 is skipped. Class 2 has a level and an unknown teacher, which gives
// neither a relation nor an error. Class 3 makes no call and becomes the empty class.
TEST_F(ClassesAnciennes, ProfesseursPrincipauxEtNiveauDUneClasse23_9) {
  const std::vector<uint8_t> o = SectionAncienne();
  b.Instancier(TypeVersion{23, 9, 0, 0}, PCV_NEBRIX);
  ASSERT_NE(b.Forme<TNetClasseAvant2400>(u"CLASSE"), nullptr);
  // The set-up and the writing may have journaled calls of their own; clearing here leaves only
  // those of the reading to compare.
  s.J.Appels.clear();
  EXPECT_EQ(LireSectionCC(b, u"CLASSE", o), "");
  const uint32_t c1 = ClasseDIdent(1);
  ASSERT_NE(c1, 0u);
  EXPECT_EQ(Appels(), (std::vector<std::string>{
                          "Classe.InitialiserNiveau " + NCC(c1) + " 0",
                          "RelationClassePP.Creer " + NCC(c1) + " " + NCC(Professeurs[11])}));
  EXPECT_EQ(X()->XiRelationClassePP()->NbArticles(), 1);
  EXPECT_EQ(X()->XiClasse()->NumeroClasseVide(), ClasseDIdent(3));
}

TEST_F(ClassesAnciennes, UneCreationRefuseeDonneLeTexteEtLaClasseReste) {
  const std::vector<uint8_t> o = SectionAncienne();
  b.Instancier(TypeVersion{23, 9, 0, 0}, PCV_NEBRIX);
  // Both services called after the reading of class 1 are refused. Only the refused relation must
  // show in the error tree, under a text that names the class.
  s.J.Echecs = {"RelationClassePP.Creer", "Classe.InitialiserNiveau"};
  const std::string LErreurs = LireSectionCC(b, u"CLASSE", o);
  const uint32_t c1 = ClasseDIdent(1);
  ASSERT_NE(c1, 0u);
  EXPECT_NE(LErreurs.find("Erreur à la récupération des professeurs principaux de la classe No " +
                          NCC(c1) + "\n"),
            std::string::npos)
      << LErreurs;
  // A refused service does not undo the reading: all three classes are in the table, only the
  // relation is missing.
  EXPECT_EQ(X()->XiClasse()->NbArticles(), 3);
  EXPECT_EQ(X()->XiRelationClassePP()->NbArticles(), 0);
  EXPECT_EQ(LErreurs.find("InitialiserNiveau"),
            std::string::npos);  // the level hook reports nothing
}

TEST_F(ClassesAnciennes, UnFichier24_0LitLaFormeCouranteSansRelation) {
  TypeClasse c = Classe(u"6A");
  // The class has a level and a layout, so no reference is missing, and nothing in the journal can
  // come from a level to initialise.
  c.NumeroNiveau = Niveau;
  c.NumeroMaquetteReleve = Maquette;
  InsererCC(X()->XiClasse(), c);
  const std::vector<uint8_t> o = b.EcrireSection(u"CLASSE");
  Vider();
  // At 24.0 the current form is chosen, and it makes no main teacher relation. The file contains
  // no class of empty origin, which is why the reading ends with the creation of one.
  b.Instancier(TypeVersion{24, 0, 0, 0}, PCV_NEBRIX);
  ASSERT_NE(b.Forme<TNetClasse>(u"CLASSE"), nullptr);
  s.J.Appels.clear();
  EXPECT_EQ(LireSectionCC(b, u"CLASSE", o), "");
  EXPECT_EQ(Appels(), (std::vector<std::string>{"Classe.Creer '' 1"}));  // the empty class only
  EXPECT_EQ(X()->XiRelationClassePP()->NbArticles(), 0);
}

// --- Empty records.

TEST_F(FormesClassesCours, ClasseVide) {
  // Trouvee is a rank in Classes counted from 1, not a number of the table; the loop turns it into
  // a number through LNumeros.
  struct TCas {
    const char* Nom;
    std::vector<TypeClasse> Classes;
    bool RechercheSeule;
    bool Refus;
    int32_t Trouvee;  // rank of the class found, 0 a new one, -1 none
    std::vector<std::string> Appels;
  };
  // An empty name or the empty origin is enough to be taken as the empty class. In the refused
  // case the call still appears in the journal, because a call is noted before the refusal is
  // thrown.
  const std::vector<TCas> LCas = {
      {"recherche seule : aucune", {Classe(u"6A")}, true, false, -1, {}},
      {"créée vide", {Classe(u"6A")}, false, false, 0, {"Classe.Creer '' 1"}},
      {"nom vide d'origine utilisateur", {Classe(u"6A"), Classe(u"")}, false, false, 2, {}},
      {"origine vide d'un autre nom", {Classe(u"6A"), Classe(u"V", OCCL_Vide)}, true, false, 2, {}},
      {"création refusée", {}, false, true, -1, {"Classe.Creer '' 1"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one base. Both the classes and the remembered number of the empty class must
    // go, otherwise the class found by one case would answer for the next.
    while (X()->XiClasse()->NbArticles() > 0)
      X()->XiClasse()->DoSupprimer(X()->XiClasse()->NumeroDeRang(1));
    X()->XiClasse()->SetNumeroClasseVide(0);
    std::vector<uint32_t> LNumeros;
    for (const TypeClasse& r : c.Classes) LNumeros.push_back(InsererCC(X()->XiClasse(), r));
    s.J.Appels.clear();
    s.J.Echecs.clear();
    if (c.Refus) s.J.Echecs.insert("Classe.Creer");
    X()->TraiterArticlesInitiaux(&TXiClasse::ClasseStatique(), c.RechercheSeule);
    EXPECT_EQ(Appels(), c.Appels);
    const uint32_t LVide = X()->XiClasse()->NumeroClasseVide();
    // When no empty class is expected, the remembered number stays 0 and the table holds just the
    // classes inserted, so a refused creation leaves no record behind.
    if (c.Trouvee < 0) {
      EXPECT_EQ(LVide, 0u);
      EXPECT_EQ(X()->XiClasse()->NbArticles(), static_cast<int32_t>(c.Classes.size()));
      continue;
    }
    if (c.Trouvee > 0) {
      EXPECT_EQ(LVide, LNumeros[static_cast<size_t>(c.Trouvee - 1)]);
    }
    // The origin is checked in the table, not in the case: the class with an empty name was
    // inserted with the user origin and must have been changed to the empty one.
    TypeClasse r;
    ASSERT_TRUE(X()->XiClasse()->Lire(LVide, r));
    EXPECT_EQ(r.OrigineCreation, OCCL_Vide);
  }
  // Without the standard layout every class names, the empty class waits:
  // no creation is tried.
  while (X()->XiClasse()->NbArticles() > 0)
    X()->XiClasse()->DoSupprimer(X()->XiClasse()->NumeroDeRang(1));
  X()->XiClasse()->SetNumeroClasseVide(0);
  X()->XiMaquetteReleve()->SetNumeroReleveStandard(0);
  s.J.Appels.clear();
  X()->TraiterArticlesInitiaux(&TXiClasse::ClasseStatique(), false);
  EXPECT_TRUE(Appels().empty());
  EXPECT_EQ(X()->XiClasse()->NumeroClasseVide(), 0u);
}

TEST_F(FormesClassesCours, ClassePrevEtContratVides) {
  // With true the call only searches: the tables are empty, so nothing is created and both numbers
  // stay 0. The same calls with false then create one record each, in the order of the calls.
  X()->TraiterArticlesInitiaux(&TXiClassePrev::ClasseStatique(), true);
  X()->TraiterArticlesInitiaux(&TXiContrat::ClasseStatique(), true);
  EXPECT_TRUE(Appels().empty());
  EXPECT_EQ(X()->XiClassePrev()->NumeroClassePrevInitiale(), 0u);
  EXPECT_EQ(X()->XiContrat()->NumeroContratParDefaut(), 0u);
  X()->TraiterArticlesInitiaux(&TXiClassePrev::ClasseStatique(), false);
  X()->TraiterArticlesInitiaux(&TXiContrat::ClasseStatique(), false);
  EXPECT_EQ(Appels(), (std::vector<std::string>{"ClassePrev.Creer '' 1", "Contrat.Creer ''"}));
  const uint32_t p = X()->XiClassePrev()->NumeroClassePrevInitiale();
  const uint32_t k = X()->XiContrat()->NumeroContratParDefaut();
  EXPECT_NE(p, 0u);
  EXPECT_NE(k, 0u);
  // Found again, not created twice.
  X()->XiClassePrev()->SetNumeroClassePrevInitiale(0);
  X()->XiContrat()->SetNumeroContratParDefaut(0);
  X()->TraiterArticlesInitiaux(&TXiClassePrev::ClasseStatique(), true);
  X()->TraiterArticlesInitiaux(&TXiContrat::ClasseStatique(), false);
  EXPECT_EQ(Appels().size(), 2u);
  EXPECT_EQ(X()->XiClassePrev()->NumeroClassePrevInitiale(), p);
  EXPECT_EQ(X()->XiContrat()->NumeroContratParDefaut(), k);
}

TEST_F(FormesClassesCours, ClassePrevNommeeSansNiveauRequiseEnMode1) {
  TNetXi* f = b.Net->GetNetTableParNom(u"CLASSEPREV");
  // The level is 0 in both rounds and the mode is 1, so the name alone decides: an empty one marks
  // the empty planned class and gives no error, P1 requires a level.
  for (const char16_t* LNom : {u"", u"P1"}) {
    TypeNetClassePrev n{4, LNom, 0};
    TypeClassePrev m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&n, &m, e, 1);
    EXPECT_EQ(e != nullptr, *LNom != 0) << ArbreErreurs(e);
  }
}

// --- Courses: hooks.

TEST_F(FormesClassesCours, ApresLectureLePereEtLIdentifiantMax) {
  TNetXi* f = b.Net->GetNetTableParNom(u"COURS");
  TXiCours* t = X()->XiCours();
  // The maximum starts at 50, between the identifiers 7 and 60: the simple course must not lower
  // it and the father must raise it to 60.
  t->NoterIdentifiantCours(50);
  const auto [ns, np, nf, no] = InsererQuatreCours();
  IPtr<IErreur> e;
  // The hook is called by hand for each course, as it would be after the creation of a record
  // read. No stored record is given, so it can work only from the number and the record in memory.
  for (uint32_t n : {ns, np, nf, no}) {
    TypeCours r;
    t->Lire(n, r);
    f->ApresCreationLecture(nullptr, n, e, &r);
  }
  EXPECT_FALSE(e);
  EXPECT_EQ(t->GetNumeroCoursPere(ns), ns);
  EXPECT_EQ(t->GetNumeroCoursPere(np), np);
  EXPECT_EQ(t->GetNumeroCoursPere(nf), np);
  EXPECT_EQ(t->GetNumeroCoursPere(no), 0u);  // a son without father relation
  EXPECT_EQ(t->DernierIdentifiantCours(), 60u);
}

// Read back into the emptied table, each course that is not a son is its own
// father from its creation on; a son takes its father from the relations, or
// none without one.
TEST_F(FormesClassesCours, UneSectionRelueDonneLesPeresDesNumerosLus) {
  TXiCours* t = X()->XiCours();
  const auto [ns, np, nf, no] = InsererQuatreCours();
  const std::vector<uint8_t> o = b.EcrireSection(u"COURS");
  // Only the courses are emptied. The relation between father and son stays in its own table and
  // names np and nf, so the courses must come back under the same numbers for the son to find its
  // father. The checks below rely on those numbers too.
  t->Vider();
  EXPECT_EQ(LireSectionCC(b, u"COURS", o), "");
  ASSERT_EQ(t->NbArticles(), 4);
  EXPECT_EQ(t->GetNumeroCoursPere(ns), ns);
  EXPECT_EQ(t->GetNumeroCoursPere(np), np);
  EXPECT_EQ(t->GetNumeroCoursPere(nf), np);
  EXPECT_EQ(t->GetNumeroCoursPere(no), 0u);
  EXPECT_EQ(t->ListerCoursFils(np), std::vector<uint32_t>{nf});
  EXPECT_EQ(t->DernierIdentifiantCours(), 60u);
}

TEST_F(FormesClassesCours, UnCoursLuALaVersion22_9ParLaFormeAncienne) {
  TypeCours c = b.Sco.CoursValide();
  c.IdentKiV = 31;
  c.IdentificateurBaseKiv = 77;  // not in the older layout
  c.IdentifiantCours = 90;
  InsererCC(X()->XiCours(), c);
  // The section is written by the older layout's encoder, then read by the real declaration at
  // 22.9. Each change of the declarations is followed by Instancier, without which the forms in
  // place would remain those of the previous list.
  TDeclarationTableStockee LEncodeur =
      DeclarationEncodeur(DeclarationCours(), &ConstruireForme<TEncodeurCoursScoAvant23_0_0>);
  b.Net->Declarations = {&LEncodeur};
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  const std::vector<uint8_t> o = b.EcrireSection(u"COURS");
  X()->XiCours()->DoSupprimer(X()->XiCours()->NumeroDeRang(1));
  b.Net->Declarations = {&DeclarationCours()};
  b.Instancier(TypeVersion{22, 9, 0, 0}, PCV_NEBRIX);
  ASSERT_NE(b.Forme<TNetCoursScoAvant23_0_0>(u"COURS"), nullptr);
  EXPECT_EQ(LireSectionCC(b, u"COURS", o), "");
  ASSERT_EQ(X()->XiCours()->NbArticles(), 1);
  const uint32_t n = X()->XiCours()->NumeroDeRang(1);
  TypeCours r;
  X()->XiCours()->Lire(n, r);
  EXPECT_EQ(r.IdentKiV, 31u);
  // 77 was in the course before writing but has no place in the older layout, so it reads as 0.
  // IdentKiV, under its other spelling in the stored record, does come through.
  EXPECT_EQ(r.IdentificateurBaseKiv, 0u);
  EXPECT_EQ(r.NumeroCoursPere, n);
  EXPECT_EQ(r.NumeroMatiere, c.NumeroMatiere);
  EXPECT_GE(X()->XiCours()->DernierIdentifiantCours(), 90u);
}

TEST_F(FormesClassesCours, ApresChangementPereEtAlternanceAutomatiqueQuandLePereEstAucun) {
  TXiCours* t = X()->XiCours();
  TypeCours c = b.Sco.CoursValide();
  c.IdentifiantCours = 500;
  // CreerArticle is used instead of the raw insertion of the other tests, because the subject is
  // the hook that runs after a change. A simple course becomes its own father, and the flag tells
  // whether its alternance is the one the query computes for it.
  const uint32_t n = t->CreerArticle(c);
  ASSERT_NE(n, 0u);
  TypeCours r;
  t->Lire(n, r);
  EXPECT_EQ(r.NumeroCoursPere, n);
  EXPECT_EQ(r.AlternanceAutomatique,
            X()->RequetesAlternance()->AlternanceDuCours(r) == r.NumeroAlternance);
  EXPECT_EQ(t->DernierIdentifiantCours(), 500u);
  // A father already set: the flag is left.
  r.AlternanceAutomatique = !r.AlternanceAutomatique;
  r.IdentifiantCours = 20;
  const bool LDrapeau = r.AlternanceAutomatique;
  ASSERT_TRUE(t->Modifier(n, r));
  t->Lire(n, r);
  EXPECT_EQ(r.AlternanceAutomatique, LDrapeau);
  EXPECT_EQ(t->DernierIdentifiantCours(), 500u);
  t->Supprimer(n);
  EXPECT_EQ(t->NbArticles(), 0);
}

// --- Converters.

class ConvertisseursCours : public FormesClassesCours {
 protected:
  uint32_t Cours(TypeStatutCours AStatut, const TypeDomaine& ADomaine,
                 const TypeDomaine& APotentiel) {
    TypeCours c = b.Sco.CoursValide();
    c.StatutCours = AStatut;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = APotentiel;
    return InsererCC(X()->XiCours(), c);
  }
  // The raw insertion checks no reference, which lets a test attach a cancellation to a course
  // that does not exist.
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                      const TypeDomaine& ADomaine) {
    return InsererCC(X()->XiAnnulationCours(), TypeAnnulationCours{0, ACours, ACause, 0, ADomaine});
  }
  // The default resource suits the tests that look only at the domain. The co-teaching test passes
  // different resources, since it is their number on a course that counts there.
  uint32_t Relation(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ARessource = 1) {
    TypeRelationCoursRessource r;
    r.NumeroCours = ACours;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return InsererCC(X()->XiRelationCoursRessource(), r);
  }
  // The converters change the table, so a record has to be read again after them; the one used for
  // the insertion is out of date.
  TypeCours Lu(uint32_t n) const {
    TypeCours r;
    X()->XiCours()->Lire(n, r);
    return r;
  }
  // The converter waits until both the cancellations and the course-resource relations have been
  // read, because it changes the two together with the courses. The first call only counts; the
  // second does the work. ATous chooses between all the courses and those with a historical
  // cancellation.
  std::string Statut(IPtr<IErreur>& e, bool ATous) {
    auto c = Nouveau<TConvertisseurStatutEtDomaineCoursAvantQRV24>(X(), ATous);
    c->Convertir(TXiAnnulationCours::ClasseStatique(), e);
    EXPECT_TRUE(Appels().empty());  // nothing on the first call
    c->Convertir(TXiRelationCoursRessource::ClasseStatique(), e);
    return ArbreErreurs(e);
  }
};

TEST_F(ConvertisseursCours, EnregistresSelonProduitEtVersion) {
  struct TCas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    bool CoEnseignement, Statut, Tous;
  };
  // Tous has a meaning only where Statut is true. At 22.x the status converter is limited to the
  // courses with a historical cancellation, and the co-teaching one is absent; at 23.0 all the
  // courses are covered, and from 24.0 neither converter is registered.
  const std::vector<TCas> LCas = {
      {PCV_MALVERO, {21, 5, 0, 0}, true, true, true},
      {PCV_MALVERO, {22, 3, 0, 0}, false, true, false},
      {PCV_NEBRIX, {22, 1, 0, 0}, false, true, false},
      {PCV_NEBRIX, {23, 0, 0, 0}, false, true, true},
      {PCV_NEBRIX, {24, 0, 0, 0}, false, false, false},
      {PCV_KIV, {21, 0, 0, 0}, false, false, false},
      {PCV_NEBRIX, {19, 0, 0, 0}, false, false, false},  // COURS not stored yet
  };
  TBaseFormesScoEssai LBase({&DeclarationCours()});
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Version.VersionMajeure()) + " " + std::to_string(c.Produit));
    LBase.Net->SetProduit(c.Produit);
    // One base serves all the cases, so its version goes back to the default value before the
    // case's own version is set.
    LBase.Net->SetVersion(TypeVersion(), false);
    LBase.Net->SetVersion(c.Version, true);
    TDictionnaireConvertisseurs* d = LBase.Net->GetConvertisseurs();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ContainsKey(KConvertisseurCoEnseignement), c.CoEnseignement);
    EXPECT_EQ(d->ContainsKey(KConvertisseurStatutEtDomaine), c.Statut);
    if (c.Statut) {
      auto* k = dynamic_cast<TConvertisseurStatutEtDomaineCoursAvantQRV24*>(
          &*d->Get(KConvertisseurStatutEtDomaine));
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(k->TousLesCours(), c.Tous);
    }
  }
}

TEST_F(ConvertisseursCours, CoEnseignementDesCoursADeuxProfesseurs) {
  // a and z have two resources each, u only one. The converter therefore calls the service for a
  // and z. The refusal for a leaves its flag false and gives no error, and z is still converted
  // after it.
  const TypeDomaine d = Semaines(1, 30);
  const uint32_t a = Cours(TypeStatutCours::EnseignementNormal, d, d);
  const uint32_t u = Cours(TypeStatutCours::EnseignementNormal, d, d);
  const uint32_t z = Cours(TypeStatutCours::EnseignementNormal, d, d);
  Relation(a, d, 1);
  Relation(a, d, 2);
  Relation(u, d, 1);
  Relation(z, d, 3);
  Relation(z, d, 4);
  s.J.Refus = {a};  // swallowed, the walk goes on
  IPtr<IErreur> e;
  Nouveau<TConvertisseurMAJCoEnseignementCoursAvantQRV22>(X())->Convertir(e);
  EXPECT_FALSE(e);
  EXPECT_EQ(Appels(),
            (std::vector<std::string>{"Correction.Cours " + NCC(a), "Correction.Cours " + NCC(z)}));
  EXPECT_FALSE(Lu(a).CoEnseignement);
  EXPECT_FALSE(Lu(u).CoEnseignement);
  EXPECT_TRUE(Lu(z).CoEnseignement);
}

TEST_F(ConvertisseursCours, Version22SeulsLesCoursAAnnulationHistorique) {
  // c and k differ only by the historical cancellation. Weeks 20 to 30 are taken out of 1 to 30,
  // leaving 1 to 19 in both domains, and the cancellation is then deleted, since the course itself
  // now carries its effect. k must stay as it was.
  const uint32_t c = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  const uint32_t k = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  Annulation(c, cacHistorique, Semaines(20, 30));
  IPtr<IErreur> e;
  EXPECT_EQ(Statut(e, false), "");
  const TypeCours r = Lu(c);
  EXPECT_EQ(r.StatutCours, TypeStatutCours::EnseignementHistorique);
  EXPECT_EQ(r.DomaineCours, Semaines(1, 19));
  EXPECT_EQ(r.DomainePotentiel, Semaines(1, 19));
  EXPECT_EQ(r.Periode, TypeGenrePeriode::SemaineAB);
  EXPECT_EQ(r.ChoixSemaine.Octets()[0], 0x03);
  EXPECT_EQ(X()->XiAnnulationCours()->NbArticles(), 0);
  EXPECT_EQ(Lu(k).StatutCours, TypeStatutCours::EnseignementNormal);
}

TEST_F(ConvertisseursCours, Version23TousLesCoursNormauxEtLesDomaines) {
  // A normal course becomes historical and its potential domain is cut to its domain, 1 to 52
  // becoming 1 to 30. A replacement keeps its status but is cut too, to 5 to 6. A class council is
  // left alone.
  const uint32_t n = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 52));
  const uint32_t r =
      Cours(TypeStatutCours::EnseignementRemplacement, Semaines(5, 6), Semaines(1, 52));
  const uint32_t k = Cours(TypeStatutCours::ConseilDeClasse, Semaines(5, 6), Semaines(1, 52));
  // The dependent records follow their course: the relation 1 to 52 becomes 1 to 30, and the
  // manual cancellation 10 to 40 becomes 10 to 30. The cancellation of course 9999, which is not
  // in the table, keeps its domain.
  const uint32_t LRelation = Relation(n, Semaines(1, 52));
  const uint32_t LManuelle = Annulation(n, cacManuelle, Semaines(10, 40));
  const uint32_t LSansCours = Annulation(9999, cacManuelle, Semaines(10, 40));
  IPtr<IErreur> e;
  EXPECT_EQ(Statut(e, true), "");
  EXPECT_EQ(Lu(n).StatutCours, TypeStatutCours::EnseignementHistorique);
  EXPECT_EQ(Lu(n).DomainePotentiel, Semaines(1, 30));
  EXPECT_EQ(Lu(r).StatutCours, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(Lu(r).DomainePotentiel, Semaines(5, 6));
  EXPECT_EQ(Lu(k).DomainePotentiel, Semaines(1, 52));
  TypeRelationCoursRessource LRel;
  X()->XiRelationCoursRessource()->Lire(LRelation, LRel);
  EXPECT_EQ(LRel.DomaineRelation, Semaines(1, 30));
  EXPECT_EQ(X()->XiAnnulationCours()->GetDomaineAnnulation(LManuelle), Semaines(10, 30));
  EXPECT_EQ(X()->XiAnnulationCours()->GetDomaineAnnulation(LSansCours), Semaines(10, 40));
}

TEST_F(ConvertisseursCours, UnRefusEstSignaleEtLeResteConverti) {
  const uint32_t x = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  const uint32_t y = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  const uint32_t ax = Annulation(x, cacHistorique, Semaines(20, 30));
  Annulation(y, cacHistorique, Semaines(20, 30));
  const uint32_t LRelation = Relation(y, Semaines(1, 52));
  // Refus holds numbers of courses and of relations alike. Course x is refused at each attempt,
  // hence its line twice in the expected text, and the relation of y is refused although y itself
  // is converted.
  s.J.Refus = {x, LRelation};
  IPtr<IErreur> e;
  const std::string LErreurs = Statut(e, true);
  EXPECT_EQ(LErreurs, "Conversion des statuts et domaines des cours\n  Cours No " + NCC(x) +
                          " : cours refusé\n  Cours No " + NCC(x) +
                          " : cours refusé\n  Relation cours-ressource No " + NCC(LRelation) +
                          " : relation refusée\n");
  EXPECT_EQ(Lu(x).StatutCours, TypeStatutCours::EnseignementNormal);
  EXPECT_EQ(Lu(y).StatutCours, TypeStatutCours::EnseignementHistorique);
  EXPECT_EQ(Lu(y).DomaineCours, Semaines(1, 19));
  // The cancellation of the refused course stays.
  EXPECT_EQ(X()->XiAnnulationCours()->NbArticles(), 1);
  EXPECT_TRUE(X()->XiAnnulationCours()->ArticleExiste(ax));
}

TEST_F(ConvertisseursCours, UneSeuleTableLueNeConvertitRien) {
  const uint32_t c = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  Annulation(c, cacHistorique, Semaines(20, 30));
  // Even with all the courses asked for, one table is not enough: the call is counted, but no
  // service is called and the course keeps its status.
  auto k = Nouveau<TConvertisseurStatutEtDomaineCoursAvantQRV24>(X(), true);
  IPtr<IErreur> e;
  k->Convertir(TXiAnnulationCours::ClasseStatique(), e);
  EXPECT_EQ(k->NombreAppels(), 1);
  EXPECT_EQ(Lu(c).StatutCours, TypeStatutCours::EnseignementNormal);
  EXPECT_TRUE(Appels().empty());
}

TEST_F(ConvertisseursCours, SansServiceUneErreurEtRienDeChange) {
  const uint32_t c = Cours(TypeStatutCours::EnseignementNormal, Semaines(1, 30), Semaines(1, 30));
  // Without the list of proxies no service can be found. Executer is called directly, which skips
  // the wait for the two tables. The course is a normal one and all are asked for, so it would
  // have changed had the conversion gone on.
  TSetupBaseXi::SetListeProxies(X(), nullptr);
  IPtr<IErreur> e;
  auto k = Nouveau<TConvertisseurStatutEtDomaineCoursAvantQRV24>(X(), true);
  k->Executer(e);
  EXPECT_NE(ArbreErreurs(e).find("Service non recensé"), std::string::npos) << ArbreErreurs(e);
  EXPECT_EQ(Lu(c).StatutCours, TypeStatutCours::EnseignementNormal);
}

// --- Availabilities, divisions, planned courses.

TEST_F(FormesClassesCours, DisponibiliteParGenre) {
  TNetXi* f = b.Net->GetNetTableParNom(u"DISPONIBILITE");
  TypeProfesseur p;
  p.Nom = u"P";
  const uint32_t LProf = InsererCC(X()->XiProfesseur(), p);
  struct TCas {
    const char* Nom;
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    std::string Erreurs;
  };
  // Genre 0 looks the identifier up among the teachers and 2 among the rooms. A genre outside the
  // range has no table to name, so that error is titled by the form instead. Both failures are
  // reported even in mode 0, and the number is then 0.
  const std::string LTitre = "Erreur conversion déserialisation TXiDisponibilite\n";
  const std::vector<TCas> LCas = {
      {"professeur", 0, IdentDe(X()->XiProfesseur(), LProf), LProf, ""},
      {"salle inconnue", 2, 77, 0, LTitre + "  Article inexistant TXiSalle - IDENT = 77\n"},
      {"genre hors limites", 7, 1, 0,
       "Erreur conversion déserialisation DISPONIBILITE (TNetDisponibilite)\n  ArticleDispo "
       "référencé inexistant\n"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetDisponibilite n;
    n.Ident = 3;
    n.GenreArticle = c.Genre;
    n.IdentArticle = c.Ident;
    TypeDisponibilite m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&n, &m, e, 0);
    EXPECT_EQ(m.NumeroArticle, c.Numero);
    EXPECT_EQ(ArbreErreurs(e), c.Erreurs);
  }
  // In writing, the number is that of an existing teacher, but genre 5 selects no table, so the
  // stored identifier is 0 and an error is given.
  TypeDisponibilite m;
  m.GenreArticle = static_cast<TypeGenreArticleDispo>(5);
  m.NumeroArticle = LProf;
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  EXPECT_EQ(static_cast<const TypeNetDisponibilite*>(f->Buffer())->IdentArticle, 0u);
  EXPECT_EQ(ArbreErreurs(e),
            "Erreur conversion sérialisation DISPONIBILITE\n  ArticleDispo référencé inexistant\n");
}

TEST_F(FormesClassesCours, DivisionContratRequisALEcritureSeulement) {
  TNetXi* f = b.Net->GetNetTableParNom(u"DIVISIONGEP");
  TypeDivisionGEP m;
  m.NumeroEtablissementBase = Etablissement;
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  EXPECT_EQ(ArbreErreurs(e),
            "Erreur conversion sérialisation TXiDivisionGEP\n  Article inexistant TXiContrat - "
            "Numero = 0\n");
  // The stored record is copied out of the form's buffer, which belongs to the form and is written
  // again by its next conversion.
  TypeNetDivisionGEP n = *static_cast<const TypeNetDivisionGEP*>(f->Buffer());
  EXPECT_EQ(n.IdentContrat, 0u);
  // The error of the writing is dropped first, so that what is checked next can come only from the
  // reading. There, a contract of 0 is accepted in mode 1.
  e = nullptr;
  f->ConvertirLecture(&n, &m, e, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroContrat, 0u);
}

TEST_F(FormesClassesCours, CompositionsDesCoursPrevisionnelsAllerRetour) {
  TNetXi* f = b.Net->GetNetTableParNom(u"COURSPREVISIONNEL");
  TypeCoursPrevisionnel m;
  // The two elements differ in every field, so an exchanged order or a lost flag would show in the
  // comparison at the end.
  m.ListeCompositions.Append({3, TypeDuree(1.5), true, false});
  m.ListeCompositions.Append({1, TypeDuree(2), false, true});
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  const TypeNetCoursPrevisionnel n = *static_cast<const TypeNetCoursPrevisionnel*>(f->Buffer());
  ASSERT_EQ(n.ListeCompositions.size(), 2u);
  TypeCoursPrevisionnel r;
  r.ListeCompositions.Append({9, TypeDuree(9), true, true});  // emptied first
  f->ConvertirLecture(&n, &r, e, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  ASSERT_EQ(r.ListeCompositions.Count(), 2);
  EXPECT_EQ(r.ListeCompositions[0], m.ListeCompositions[0]);
  EXPECT_EQ(r.ListeCompositions[1], m.ListeCompositions[1]);
  // An empty list stores an empty array.
  f->ConvertirEcriture(&r, f->Buffer(), e, 0, 1);
  // The buffer still holds the two elements of the writing just before, so this checks that the
  // array is emptied and not merely left as it was.
  r.ListeCompositions.Clear();
  f->ConvertirEcriture(&r, f->Buffer(), e, 0, 1);
  EXPECT_TRUE(static_cast<const TypeNetCoursPrevisionnel*>(f->Buffer())->ListeCompositions.empty());
}

TEST_F(FormesClassesCours, CoursPrevisionnelAncienSansNiveau) {
  TNetXi* f = b.InstancierForme(DeclarationCoursPrevisionnel(), 1);
  ASSERT_NE(f, nullptr);
  // The level is found step by step: the course names a forecast service, the service a planned
  // class, and the planned class its level. Only this last record holds Niveau.
  TypeClassePrev LClasse{0, u"6P", Niveau};
  const uint32_t LClassePrev = InsererCC(X()->XiClassePrev(), LClasse);
  TypeServicePrevisionnel LService;
  LService.NumeroClassePrev = LClassePrev;
  const uint32_t LServicePrev = InsererCC(X()->XiServicePrevisionnel(), LService);
  TypeCoursPrevisionnel c;
  c.NumeroServicePrev = LServicePrev;
  IPtr<IErreur> e;
  // The hook takes the course's number as an argument, so 41 and 42 need no record in the table
  // here. Course 41 has no level and gets one through the service; course 42 has one by then and
  // makes no call.
  f->ApresCreationLecture(nullptr, 41, e, &c);
  c.NumeroNiveau = Niveau;  // a level already: left
  f->ApresCreationLecture(nullptr, 42, e, &c);
  EXPECT_FALSE(e);
  EXPECT_EQ(Appels(),
            (std::vector<std::string>{"CoursPrevisionnel.ModifierNiveau 41 " + NCC(Niveau)}));
}

}  // namespace formes_classes_cours_essai
}  // namespace tessaron

namespace tessaron {
namespace formes_classes_cours_essai {

// Does not derive from FormesClassesCours: these tests need a folder for a real file, and bases
// made by Nouvelle or by reading, without the records that fixture inserts.
class FichierClassesCours : public DossierEssai {};

// A new base with its empty planned class and contract and a class's
// constraints, written and read back through the group's tables in their
// order (the tables of other groups are not declared here).
TEST_F(FichierClassesCours, UneBaseEcriteSeRelit) {
  TListeDeclarationsTables LDeclarations;
  AjouterDeclarationsClassesCours(LDeclarations);
  const UString LFichier = CheminU("classes.nbe");
  TFichiersScoEssai LFichiers(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  std::vector<int32_t> LNombres;
  {
    // The writing base lives in its own block, so it and its services are gone before the file is
    // read; nothing but the file and the counts can pass to the second base.
    TBaseFormesScoEssai b(LDeclarations);
    TServicesClassesCoursEssai s(b.Xi());
    // Any creation of the empty class is refused, here and in the second base, so the number of
    // classes compared does not depend on it.
    s.J.Echecs = {"Classe.Creer"};
    b.Nouvelle();
    InsererCC(b.Xi()->XiContraintesClasse(), TypeContraintesClasse{});
    // The counts are taken in the order of LDeclarations before the writing, and the loop after
    // the reading compares them by the same index.
    for (const TDeclarationTableStockee* d : LDeclarations)
      LNombres.push_back(b.Net->GetNetTableParNom(d->Nom)->GetTable()->NbArticles());
    const IPtr<IErreur> e = b.Ecrire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai b(LDeclarations);
  TServicesClassesCoursEssai s(b.Xi());
  s.J.Echecs = {"Classe.Creer"};
  const IPtr<IErreur> e = b.Lire(LFichier);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  for (size_t i = 0; i < LDeclarations.size(); ++i) {
    SCOPED_TRACE(VersUtf8(LDeclarations[i]->Nom));
    EXPECT_EQ(b.Net->GetNetTableParNom(LDeclarations[i]->Nom)->GetTable()->NbArticles(),
              LNombres[i]);
  }
  // The reading must also set these two numbers again, by recognising the empty planned class and
  // the default contract among the records read.
  EXPECT_NE(b.Xi()->XiClassePrev()->NumeroClassePrevInitiale(), 0u);
  EXPECT_NE(b.Xi()->XiContrat()->NumeroContratParDefaut(), 0u);
  // Found in the file, not created again.
  EXPECT_EQ(std::count(s.J.Appels.begin(), s.J.Appels.end(), "Contrat.Creer ''"), 0);
}

}  // namespace formes_classes_cours_essai
}  // namespace tessaron
