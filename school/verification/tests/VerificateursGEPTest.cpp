// The national staging tables' verifiers over a small school: names of a
// unique key trimmed and suffixed, the relation rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/verification/tests/GEPVerifieEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// A class-part link whose group is a staging group and no division goes;
// a component link to that group and a class-part link to a division stay.
// A part left without division then goes with its verifier.
TEST_F(StagingGEP, LiensEtPartiesDeDivisions) {
  const uint32_t k = Division(u"3A", false), p = Division(u"3A1", true), q = Division(u"3A2", true);
  TypeGroupeGEP g;
  B()->XiGroupeGEP()->ValeursParDefaut(g);
  uint32_t LGroupe = 0;
  // Past the divisions' numbers: a group that is no division.
  for (const char16_t* n : {u"G1", u"G2", u"G3", u"G4"}) {
    g.Nom = n;
    LGroupe = E.Refs.Creer(B()->XiGroupeGEP(), g);
  }
  ASSERT_FALSE(B()->XiDivisionGEP()->ArticleExiste(LGroupe));
  const uint32_t LBon = Lien(tgr_ClassePartie, k, p);
  const uint32_t LComposante = Lien(tgr_GroupeComposante, LGroupe, k);
  const uint32_t LFaux = Lien(tgr_GroupeComposante, LGroupe, q);
  ASSERT_NE(LFaux, 0u);
  TypeRelationGroupeDivisionGEP x = B()->XiRelationGroupeDivisionGEP()->Article(LFaux);
  x.GenreRelationRessourceGEP = tgr_ClassePartie;
  ASSERT_TRUE(B()->XiRelationGroupeDivisionGEP()->DoModifier(LFaux, &x));
  const UString r = Passe(u"TVerificateurRelationGroupeDivisionGEP");
  EXPECT_TRUE(
      Contient(r, u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + Nu(LFaux)))
      << VersUtf8(r);
  TXiRelationGroupeDivisionGEP* t = B()->XiRelationGroupeDivisionGEP();
  EXPECT_FALSE(t->ArticleExiste(LFaux));
  EXPECT_TRUE(t->ArticleExiste(LBon));
  EXPECT_TRUE(t->ArticleExiste(LComposante));
  const UString d = Passe(u"TVerificateurDivisionGEP");
  EXPECT_TRUE(Contient(d, u"Partie de DivisionGEP sans divisionGEP numéro " + Nu(q)))
      << VersUtf8(d);
  EXPECT_FALSE(Contient(d, u"numéro " + Nu(p))) << VersUtf8(d);
  EXPECT_FALSE(B()->XiDivisionGEP()->ArticleExiste(q));
  EXPECT_TRUE(B()->XiDivisionGEP()->ArticleExiste(p));
}

// "#" in a text stands for the record's number.
UString Texte(const char16_t* AModele, uint32_t n) {
  UString t = AModele;
  const size_t i = t.find(u'#');
  return i == UString::npos ? t : t.replace(i, 1, Nu(n));
}

// One trim rule: how a test makes a record whose suffixed names all hold a
// text and reads them back, its texts, and its calls.
struct TRegleSansEspace {
  const char16_t* Verificateur;
  uint32_t (*Creer)(StagingGEP&, const UString&);
  std::vector<UString> (*Cles)(StagingGEP&, uint32_t);
  const char16_t* Existe;  // none: the blanks text whether taken or not
  const char16_t* Espaces;
  const char16_t* Correction;
  const char16_t* Suppression;
  const char* Service;   // the doubles' name, as in "<service>.ecritures sourd"
  const char* Ecriture;  // the write made for every record ("... <n>")
  const char* Detruire;  // the deletion, "<n>" stands for the number
};

const TRegleSansEspace KReglesSansEspace[] = {
    {u"TVerificateurEleveGEP", [](StagingGEP& f, const UString& s) { return f.EleveGEP(s); },
     [](StagingGEP& f, uint32_t n) {
       const TypeEleveGEP e = f.B()->XiEleveGEP()->Article(n);
       return std::vector<UString>{e.Nom, e.Prenom};
     },
     u"L'élève GEP numéro # existe déjà sans espace",
     u"Le nom ou prénom de l'élève GEP numéro # contient des espaces",
     u"Correction nom et prénom de l'élève GEP numéro #", u"Suppression du EleveGEP numéro #",
     "EleveGEP", "EleveGEP.ModifierSurModele", "EleveGEP.Supprimer <n>"},
    {u"TVerificateurResponsableGEP",
     [](StagingGEP& f, const UString& s) { return f.ResponsableGEP(s); },
     [](StagingGEP& f, uint32_t n) {
       const TypeResponsableGEP r = f.B()->XiResponsableGEP()->Article(n);
       return std::vector<UString>{r.Nom, r.Prenoms, r.Adresse1};
     },
     u"Le responsable gep numéro # existe déjà sans espace",
     u"Une des clés uniques du responsable gep numéro # contient des espaces",
     u"Trim sur clés uniques du responsable gep numéro #",
     u"Suppression du ResponsableGEP numéro #", "ResponsableGEP",
     "ResponsableGEP.ModifierSurModele", "ResponsableGEP.Supprimer <n>"},
    {u"TVerificateurProfesseurGEP",
     [](StagingGEP& f, const UString& s) { return f.ProfesseurGEP(s); },
     [](StagingGEP& f, uint32_t n) {
       const TypeProfesseurGEP p = f.B()->XiProfesseurGEP()->Article(n);
       return std::vector<UString>{p.Nom, p.Prenom};
     },
     nullptr, u"Le nom ou prénom du prof gep numéro # contient des espaces",
     u"Correction nom et prénom du professeur gep numéro #",
     u"Suppression du ProfesseurGEP numéro #", "ProfesseurGEP", "ProfesseurGEP.ModifierNom",
     "ProfesseurGEP.Supprimer <n> relations"},
    {u"TVerificateurDivisionGEP", [](StagingGEP& f, const UString& s) { return f.Division(s); },
     [](StagingGEP& f, uint32_t n) {
       return std::vector<UString>{f.B()->XiDivisionGEP()->Article(n).Nom};
     },
     u"Le nom de la division gep numéro # existe déjà sans espace",
     u"Le nom de la division gep numéro # contient des espaces",
     u"Correction Nom pour la division GEP numéro #", u"Suppression du DivisionGEP numéro #",
     "DivisionGEP", "DivisionGEP.ModifierNom", "DivisionGEP.Supprimer <n> deferencer"},
    {u"TVerificateurGroupeGEP", [](StagingGEP& f, const UString& s) { return f.GroupeGEP(s); },
     [](StagingGEP& f, uint32_t n) {
       return std::vector<UString>{f.B()->XiGroupeGEP()->Article(n).Nom};
     },
     u"Le nom du groupe gep numéro # existe déjà sans espace",
     u"Le nom du groupe gep numéro # contient des espaces",
     u"Correction Nom pour le groupe GEP numéro #", u"Suppression du GroupeGEP numéro #",
     "GroupeGEP", "GroupeGEP.ModifierNom", "GroupeGEP.Supprimer <n>"},
    {u"TVerificateurMatiereGEP", [](StagingGEP& f, const UString& s) { return f.MatiereGEP(s); },
     [](StagingGEP& f, uint32_t n) {
       return std::vector<UString>{f.B()->XiMatiereGEP()->Article(n).Code};
     },
     u"La matière GEP numéro # existe déjà avec code sans espace",
     u"La matière GEP numéro # contient des espaces sur code et/ou libellé",
     u"Correction d'espaces pour la matière GEP numéro #", u"Suppression du MatiereGEP numéro #",
     "MatiereGEP", "MatiereGEP.ModifierCode", "MatiereGEP.Supprimer <n> relations"},
};

std::string AvecNumero(const char* AModele, uint32_t n) {
  std::string s = AModele;
  const size_t i = s.find("<n>");
  return i == std::string::npos ? s : s.replace(i, 3, std::to_string(n));
}

// Blanks around a taken key: the trimmed key and its first suffix are held
// by others, the record gets "_2" (the suffix replaces the last one tried)
// in every suffixed name; blanks around a free key (a tab counts) are only
// trimmed. The records holding the keys are left as they are.
TEST_F(StagingGEP, ClesRogneesEtSuffixees) {
  for (const TRegleSansEspace& c : KReglesSansEspace) {
    SCOPED_TRACE(VersUtf8(UString(c.Verificateur)));
    const uint32_t a = c.Creer(*this, u"Dupont"), b = c.Creer(*this, u"Dupont_1");
    const uint32_t x = c.Creer(*this, u" Dupont "), y = c.Creer(*this, u"Martin\t");
    const UString r = Passe(c.Verificateur);
    EXPECT_TRUE(Contient(r, Texte(c.Existe ? c.Existe : c.Espaces, x))) << VersUtf8(r);
    EXPECT_TRUE(Contient(r, Texte(c.Espaces, y))) << VersUtf8(r);
    for (uint32_t n : {x, y}) {
      EXPECT_TRUE(Contient(r, Texte(c.Correction, n))) << VersUtf8(r);
      EXPECT_TRUE(Appele(E.Journal, std::string(c.Ecriture) + " " + std::to_string(n)));
    }
    EXPECT_FALSE(Contient(r, u"numéro " + Nu(a) + u" ")) << VersUtf8(r);
    for (const UString& k : c.Cles(*this, x)) EXPECT_EQ(VersUtf8(k), "Dupont_2");
    for (const UString& k : c.Cles(*this, y)) EXPECT_EQ(VersUtf8(k), "Martin");
    for (const UString& k : c.Cles(*this, a)) EXPECT_EQ(VersUtf8(k), "Dupont");
    for (const UString& k : c.Cles(*this, b)) EXPECT_EQ(VersUtf8(k), "Dupont_1");
    // Repaired: the next pass finds nothing.
    EXPECT_EQ(VersUtf8(Passe(c.Verificateur)), "");
  }
}

// A write the service takes without effect leaves the fault: the second
// attempt deletes the record through the service (with the rule's flags)
// and says so; nothing else is tried on it.
TEST_F(StagingGEP, SecondeTentativeSupprimeParLeService) {
  for (const TRegleSansEspace& c : KReglesSansEspace) {
    SCOPED_TRACE(VersUtf8(UString(c.Verificateur)));
    E.Journal.Echecs.insert(std::string(c.Service) + ".ecritures sourd");
    const uint32_t x = c.Creer(*this, u" Durand");
    const UString r = Passe(c.Verificateur);
    EXPECT_TRUE(Contient(r, Texte(c.Correction, x))) << VersUtf8(r);
    EXPECT_TRUE(Contient(r, Texte(c.Suppression, x))) << VersUtf8(r);
    EXPECT_TRUE(Appele(E.Journal, AvecNumero(c.Detruire, x)));
    EXPECT_FALSE(TableDeclaree(B(), VerificateurDeclare(c.Verificateur)->Table)->ArticleExiste(x));
  }
}

// A refused write is reported, the record left whole and not deleted.
TEST_F(StagingGEP, EcritureRefuseeRapportee) {
  const uint32_t g = GroupeGEP(u" 4B");
  E.Journal.Echecs.insert("GroupeGEP.ModifierNom " + std::to_string(g));
  const UString r = Passe(u"TVerificateurGroupeGEP");
  EXPECT_TRUE(Contient(r, u"EXCEPTION SUR CORRECTION")) << VersUtf8(r);
  EXPECT_FALSE(Appele(E.Journal, "GroupeGEP.Supprimer"));
  EXPECT_EQ(VersUtf8(B()->XiGroupeGEP()->Article(g).Nom), " 4B");
}

// Only what had blanks is written: a subject's clean code goes back as it
// was with its trimmed label (the label is no part of the key, so the
// blanks text); a teacher's clean first name is not written.
TEST_F(StagingGEP, SeulLeNecessaireEstEcrit) {
  const uint32_t m = MatiereGEP(u"MATH", u" Maths ");
  MatiereGEP(u"FRAN", u"Maths");
  const UString r = Passe(u"TVerificateurMatiereGEP");
  EXPECT_TRUE(Contient(
      r, u"La matière GEP numéro " + Nu(m) + u" contient des espaces sur code et/ou libellé"))
      << VersUtf8(r);
  EXPECT_EQ(
      E.Journal.De("MatiereGEP."),
      (std::vector<std::string>{"MatiereGEP.ModifierCode " + std::to_string(m) + " MATH",
                                "MatiereGEP.ModifierLibelle " + std::to_string(m) + " Maths"}));
  TypeProfesseurGEP p;
  B()->XiProfesseurGEP()->ValeursParDefaut(p);
  p.Nom = u"Durand ";
  p.Prenom = u"Paul";
  p.NumeroIndividu = u"P1";
  const uint32_t n = E.Refs.Creer(B()->XiProfesseurGEP(), p);
  Passe(u"TVerificateurProfesseurGEP");
  EXPECT_EQ(E.Journal.De("ProfesseurGEP."),
            (std::vector<std::string>{"ProfesseurGEP.ModifierNom " + std::to_string(n)}));
  EXPECT_EQ(VersUtf8(B()->XiProfesseurGEP()->Article(n).Nom), "Durand");
}

// Links sharing a staging teacher: those whose national number is not the
// teacher's go through the links' service, the one that matches stays; a
// link alone is no fault. A link to a staging teacher that is gone is
// deleted by its reference corrector.
TEST_F(StagingGEP, UnSeulLienParProfesseurGEP) {
  const uint32_t g = ProfesseurGEP(u"Durand", u"I1"), h = ProfesseurGEP(u"Petit", u"I2");
  const uint32_t p1 = Professeur(u"Durand"), p2 = Professeur(u"Petit"), p3 = Professeur(u"Roux");
  const uint32_t LBon = LienProfesseur(p1, g, u"I1"), LFaux = LienProfesseur(p2, g, u"X9");
  const uint32_t LSeul = LienProfesseur(p3, h, u"Z0");
  const UString r = Passe(u"TVerificateurRelationProfesseurProfesseurGEP");
  EXPECT_TRUE(Contient(r,
                       u"NumeroProfesseurGEP référencé plusieurs fois pour la "
                       u"relationProfesseurProfesseurGEP " +
                           Nu(LBon) + u" (professeurGEP=" + Nu(g) + u" professeur=" + Nu(p1) +
                           u")"))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"Suppression du RelationProfesseurProfesseurGEP numéro " + Nu(LFaux)))
      << VersUtf8(r);
  EXPECT_EQ(E.Journal.De("LienProfesseurGEP."),
            (std::vector<std::string>{"LienProfesseurGEP.Supprimer " + std::to_string(LFaux)}));
  TXiRelationProfesseurProfesseurGEP* t = B()->XiRelationProfesseurProfesseurGEP();
  EXPECT_TRUE(t->ArticleExiste(LBon));
  EXPECT_TRUE(t->ArticleExiste(LSeul));
  EXPECT_FALSE(Contient(r, u"relationProfesseurProfesseurGEP " + Nu(LSeul))) << VersUtf8(r);
  EXPECT_EQ(VersUtf8(Passe(u"TVerificateurRelationProfesseurProfesseurGEP")), "");

  B()->XiProfesseurGEP()->DoSupprimer(h);
  PasseReferences(u"TVerificateurRelationProfesseurProfesseurGEP");
  EXPECT_FALSE(t->ArticleExiste(LSeul));
  EXPECT_TRUE(t->ArticleExiste(LBon));
}

// Two links sharing a teacher, neither with its national number: both go,
// each reported, and the loop ends on that pass.
TEST_F(StagingGEP, LiensSansLeNumeroDuProfesseurGEP) {
  const uint32_t g = ProfesseurGEP(u"Durand", u"I1");
  const uint32_t a = LienProfesseur(Professeur(u"Durand"), g, u"X1");
  const uint32_t b = LienProfesseur(Professeur(u"Petit"), g, u"X2");
  const UString r = Passe(u"TVerificateurRelationProfesseurProfesseurGEP");
  for (uint32_t n : {a, b})
    EXPECT_TRUE(Contient(r, u"Suppression du RelationProfesseurProfesseurGEP numéro " + Nu(n)))
        << VersUtf8(r);
  EXPECT_EQ(B()->XiRelationProfesseurProfesseurGEP()->NbArticles(), 0);
}
}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
