// The stored forms of rights precisions, preferences, priorities,
// publications and teachers: references by kind and their out-of-range
// kinds, the teachers' older layouts read by version with their origins,
// birth towns and post-read actions, and the two reserved teachers.
#include <gtest/gtest.h>

#include <map>

#include "essais/ReglagesEssai.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/tests/FormesScoMatieresProfesseursEssai.h"
#include "school/forms/timetable/FormesScoMemosPublications.h"

namespace tessaron {
namespace formes_mp {
using namespace essai;

bool Contient(const std::string& ATexte, const char* AMorceau) {
  return ATexte.find(AMorceau) != std::string::npos;
}

// A new base of every table, with the services, a room and a teacher.
class RessourcesMP : public ::testing::Test {
 protected:
  // Services is built in the initialiser list, before Nouvelle() makes the initial rows, so that
  // the creations made in that step already find the services in place.
  RessourcesMP() : Services(b.Xi()) {
    b.Nouvelle();
    TypeSalle s;
    b.Xi()->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"B12";
    // A site is made only when the defaults leave the reference at 0; a default site, when there
    // is one, is kept.
    if (s.NumeroSite == 0) s.NumeroSite = TCiblesProfesseurMP::Creer(b.Xi()->XiSite());
    Salle = b.Xi()->XiSalle()->CreerArticle(s);
    // Number and Ident are both kept because the two sides use different keys: stored records
    // carry the Ident, articles in memory the number. The tests put one in and expect the other
    // out.
    IdentSalle = b.Xi()->XiSalle()->GetIdent(Salle);
    TypeProfesseur p;
    b.Xi()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"Durand";
    TCiblesProfesseurMP(b.Xi()).Completer(p);
    Professeur = b.Xi()->XiProfesseur()->CreerArticle(p);
    IdentProfesseur = b.Xi()->XiProfesseur()->GetIdent(Professeur);
  }
  // T is named by the caller and TNet deduced from the record. The article goes through the
  // table's initialisation before the conversion, so a field that the conversion refuses shows its
  // initial value and not a random one.
  template <class T, class TNet>
  T Lire(const char16_t* ANom, const TNet& s, IPtr<IErreur>& e) {
    TNetXi* f = b.Net->GetNetTableParNom(ANom);
    T m{};
    f->GetTable()->InitialiserArticle(&m);
    f->ConvertirLecture(&s, &m, e, 0);
    return m;
  }
  // Here TNet comes first because it appears only in the return type and must be named, while T is
  // deduced. The record is returned by value, a copy out of the form's own buffer, so a later
  // write through the same form cannot change a result already held.
  template <class TNet, class T>
  TNet Ecrire(const char16_t* ANom, const T& m, IPtr<IErreur>& e) {
    TNetXi* f = b.Net->GetNetTableParNom(ANom);
    f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
    return *static_cast<const TNet*>(f->Buffer());
  }

  // Members are initialised in declaration order: b must stay above Services, which receives
  // b.Xi() while it is being built.
  TBaseFormesScoEssai b;
  TServicesMP Services;
  uint32_t Salle = 0, IdentSalle = 0, Professeur = 0, IdentProfesseur = 0;
};

// The two halves of a precision do not react alike. An out-of-range holder kind (7) gives number 0
// and an error, an out-of-range target kind (5) gives 0 silently, and an unknown holder is silent
// where a missing course is an error.
TEST_F(RessourcesMP, PrecisionDroitParGenre) {
  struct TCas {
    const char* Nom;
    uint8_t GenrePour;
    // 0 stands for the fixture teacher's Ident, which is known only at run time; another value,
    // such as 999, is stored as it is.
    uint32_t IdentPour;
    uint8_t GenreSur;
    bool SurSalle;
    uint32_t NumeroPourAttendu;  // 1: the teacher
    bool NumeroSurAttendu;
    const char* Erreur;  // a part of the error tree, "" for none
  };
  const TCas LCas[] = {
      {"un professeur connu", GPDP_Professeur, 0, GPDS_Salle, true, 1, true, ""},
      {"un titulaire inconnu : personne, sans erreur", GPDP_Professeur, 999, GPDS_Salle, true, 0,
       true, ""},
      {"aucun utilisateur", GPDP_Utilisateur, 0, GPDS_Salle, true, 0, true, ""},
      {"genre 7", 7, 0, GPDS_Salle, true, 0, true,
       "Valeur hors bornes TypeGenrePrecisionDroitPour (7)"},
      {"genre de la cible hors bornes : sans erreur", GPDP_Professeur, 0, 5, true, 1, false, ""},
      {"cours obligatoire", GPDP_Professeur, 0, GPDS_Cours, false, 1, false,
       "Article inexistant TXiCours"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetPrecisionDroit s;
    s.Ident = 3;
    s.Genre = GPD_SuppressionCours;
    s.NetPour.Genre = c.GenrePour;
    // The rows for a user and for kind 7 also receive the teacher's Ident here. Their expected 0
    // therefore shows that an Ident valid for a teacher is not taken for a holder of another kind.
    s.NetPour.IdentPour = c.IdentPour ? c.IdentPour : IdentProfesseur;
    s.NetSur.Genre = c.GenreSur;
    s.NetSur.IdentSur = c.SurSalle ? IdentSalle : 0;
    IPtr<IErreur> e;
    const auto m = Lire<TypePrecisionDroit>(u"PRECISIONDROIT", s, e);
    EXPECT_EQ(m.Pour.NumeroPour, c.NumeroPourAttendu ? Professeur : 0u);
    EXPECT_EQ(m.Sur.NumeroSur, c.NumeroSurAttendu ? Salle : 0u);
    EXPECT_EQ(m.Genre, GPD_SuppressionCours);
    const std::string LArbre = ArbreErreurs(e);
    // An empty Erreur demands an empty tree, so an unexpected error fails the row; otherwise a
    // fragment is enough, whatever else the tree holds.
    if (*c.Erreur)
      EXPECT_TRUE(Contient(LArbre, c.Erreur)) << LArbre;
    else
      EXPECT_EQ(LArbre, "");
  }
}

TEST_F(RessourcesMP, PrecisionDroitEcrite) {
  TypePrecisionDroit m;
  m.Pour = {GPDP_Professeur, Professeur};
  m.Sur = {GPDS_Salle, Salle};
  IPtr<IErreur> e;
  auto s = Ecrire<TypeNetPrecisionDroit>(u"PRECISIONDROIT", m, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(s.NetPour.IdentPour, IdentProfesseur);
  EXPECT_EQ(s.NetSur.IdentSur, IdentSalle);
  // An unknown holder is written 0 without error.
  m.Pour.NumeroPour = 9999;
  // Only the number is lost: 9999 matches no teacher, so the Ident becomes 0 while the kind stays
  // that of a teacher.
  s = Ecrire<TypeNetPrecisionDroit>(u"PRECISIONDROIT", m, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(s.NetPour.IdentPour, 0u);
  EXPECT_EQ(s.NetPour.Genre, GPDP_Professeur);
}

// For a room the error does not stop the conversion: the reference is still resolved and the other
// fields are filled. A caller that drops the article as soon as there is an error would lose
// usable data.
TEST_F(RessourcesMP, PreferencesDUneSalleLuesAvecErreurEtSalle) {
  TypeNetPrefsOptim s;
  s.Ident = 1;
  s.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Salle);
  s.IdentRessource = IdentSalle;
  s.Preference = paoMatin;
  s.NbTrous = 2;
  IPtr<IErreur> e;
  auto m = Lire<TypePrefsOptim>(u"PREFSOPTIM", s, e);
  EXPECT_EQ(m.NumeroRessource, Salle);
  EXPECT_EQ(m.Preference, paoMatin);
  // The whole tree is compared: a root line naming the table and its form, then the cause indented
  // by two blanks. Changing either text or the nesting breaks this check.
  EXPECT_EQ(ArbreErreurs(e),
            "Erreur conversion déserialisation PREFSOPTIM (TNetPrefsOptim)\n"
            "  Préférences optimisation: genre ressource pas geree\n");
  // A teacher is read without error.
  s.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Professeur);
  s.IdentRessource = IdentProfesseur;
  // Cleared so that the next check sees the errors of the teacher's read alone.
  e = nullptr;
  m = Lire<TypePrefsOptim>(u"PREFSOPTIM", s, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroRessource, Professeur);
  // And written with the same error for a room.
  m.GenreRessource = TypeGenreRessource::Salle;
  m.NumeroRessource = Salle;
  const auto w = Ecrire<TypeNetPrefsOptim>(u"PREFSOPTIM", m, e);
  EXPECT_EQ(w.IdentRessource, IdentSalle);
  EXPECT_TRUE(Contient(ArbreErreurs(e), "Préférences optimisation: genre ressource pas geree"));
}

// A kind that designates no resource gives number 0 and an error, but the rest of the article is
// still converted, as the priority 3 and the date 45000.5 show.
TEST_F(RessourcesMP, RessourceInexistanteAuDelaDuDernierGenre) {
  {
    TypeNetPrioriteRessourceGroupeDeSalles s;
    s.Ident = 1;
    // The room serves as its own group: the reference to the group resolves to the room's number,
    // so no separate row is needed.
    s.IdentGroupeDeSalles = IdentSalle;
    s.GenreRessource = 5;
    // This Ident exists, so the 0 expected below can come only from the kind 5. With the teacher's
    // kind, the same Ident is resolved a few lines further on.
    s.IdentRessource = IdentProfesseur;
    s.PrioriteRessource = 3;
    IPtr<IErreur> e;
    const auto m =
        Lire<TypePrioriteRessourceGroupeDeSalles>(u"PRIORITERESSOURCEGROUPEDESALLES", s, e);
    EXPECT_EQ(m.NumeroRessource, 0u);
    EXPECT_EQ(m.NumeroGroupeDeSalles, Salle);
    EXPECT_EQ(m.PrioriteRessource, 3u);
    EXPECT_TRUE(Contient(ArbreErreurs(e), "  Ressource inexistante\n")) << ArbreErreurs(e);
    s.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Professeur);
    e = nullptr;
    EXPECT_EQ((Lire<TypePrioriteRessourceGroupeDeSalles>(u"PRIORITERESSOURCEGROUPEDESALLES", s, e)
                   .NumeroRessource),
              Professeur);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TypeNetPublication s;
  s.Ident = 1;
  s.GenreRessourceEx = InvalideEx;
  s.IdentRessource = IdentProfesseur;
  s.GenrePublication = gpKivHTML;
  // The fraction matters: 45000.5 must come back unrounded from the read, and again from the write
  // further down, which starts from the article read here.
  s.DatesPublication[51] = 45000.5;
  IPtr<IErreur> e;
  auto m = Lire<TypePublication>(u"PUBLICATION", s, e);
  EXPECT_EQ(m.NumeroRessource, 0u);
  EXPECT_EQ(m.GenreRessourceEx, InvalideEx);
  EXPECT_EQ(m.DatesPublication[51].Valeur, 45000.5);
  EXPECT_EQ(
      ArbreErreurs(e),
      "Erreur conversion déserialisation PUBLICATION (TNetPublication)\n  Ressource inexistante\n");
  // A kind beyond the enumeration: the same, and the kind's error.
  s.GenreRessourceEx = 200;
  e = nullptr;
  m = Lire<TypePublication>(u"PUBLICATION", s, e);
  EXPECT_EQ(m.NumeroRessource, 0u);
  EXPECT_TRUE(Contient(ArbreErreurs(e), "Ressource inexistante")) << ArbreErreurs(e);
  // Writing: a room, then the invalid kind.
  m.GenreRessourceEx = SalleEx;
  m.NumeroRessource = Salle;
  e = nullptr;
  auto w = Ecrire<TypeNetPublication>(u"PUBLICATION", m, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(w.IdentRessource, IdentSalle);
  EXPECT_EQ(w.DatesPublication[51].Valeur, 45000.5);
  m.GenreRessourceEx = InvalideEx;
  w = Ecrire<TypeNetPublication>(u"PUBLICATION", m, e);
  EXPECT_EQ(w.IdentRessource, 0u);
  // The root line of a write names the table alone, whereas that of the read above adds the form's
  // class in brackets.
  EXPECT_EQ(ArbreErreurs(e),
            "Erreur conversion sérialisation PUBLICATION\n  Ressource inexistante\n");
}

// The teacher's current layout: the stored origin wins over the name, a missing or unknown
// preferred subject falls back to the empty one, and a count that does not fit is refused without
// losing the article.
TEST_F(RessourcesMP, ProfesseurActuel) {
  TypeNetProfesseur s;
  s.Ident = 40;
  s.OrigineCreation = OCPr_Utilisateur;
  // With an older layout such a name would give the reserved origin; here it must have no effect.
  s.Nom = u"- non encore désigné -";
  s.NombreDOccurences = 2;
  s.IdentDiscipline = 77;
  s.TentativeConnexionCompteAvecEchec[10] = 5;
  IPtr<IErreur> e;
  auto m = Lire<TypeProfesseur>(u"PROFESSEUR", s, e);
  // The stored origin is kept; no preferred subject reads the empty one.
  EXPECT_EQ(m.OrigineCreation, OCPr_Utilisateur);
  EXPECT_EQ(m.NombreDOccurences, 2);
  EXPECT_EQ(m.TentativeConnexionCompteAvecEchec[10], 5);
  // Without this guard a base lacking its empty subject would let the next comparison succeed as 0
  // against 0.
  ASSERT_NE(b.Xi()->XiMatiere()->NumeroMatiereVide(), 0u);
  EXPECT_EQ(m.NumeroMatierePref, b.Xi()->XiMatiere()->NumeroMatiereVide());
  // Only the subject's error is looked for, since s leaves other references unset and they may
  // report errors of their own.
  EXPECT_FALSE(Contient(ArbreErreurs(e), "TXiMatiere")) << ArbreErreurs(e);
  // An unknown subject too.
  s.IdentMatierePref = 999;
  e = nullptr;
  EXPECT_EQ(Lire<TypeProfesseur>(u"PROFESSEUR", s, e).NumeroMatierePref,
            b.Xi()->XiMatiere()->NumeroMatiereVide());
  EXPECT_FALSE(Contient(ArbreErreurs(e), "TXiMatiere")) << ArbreErreurs(e);
  // A count beyond the Integer: its error, the field untouched.
  s.NombreDOccurences = 0x80000000u;
  e = nullptr;
  m = Lire<TypeProfesseur>(u"PROFESSEUR", s, e);
  // 0x80000000 is 2147483648, one more than the largest 32-bit signed value. The refused count
  // leaves the 1 the article had before the conversion, not a wrapped negative number.
  EXPECT_EQ(m.NombreDOccurences, 1);
  EXPECT_TRUE(Contient(ArbreErreurs(e), "NombreDOccurences : valeur hors limites 2147483648"))
      << ArbreErreurs(e);
  // Written: the discipline left at 0, the subject required.
  m.NombreDOccurences = 3;
  // Writing is stricter than reading: number 0 is not replaced by the empty subject but reported
  // as a missing article.
  m.NumeroMatierePref = 0;
  e = nullptr;
  const auto w = Ecrire<TypeNetProfesseur>(u"PROFESSEUR", m, e);
  EXPECT_EQ(w.IdentDiscipline, 0u);
  EXPECT_EQ(w.NombreDOccurences, 3u);
  EXPECT_EQ(w.TentativeConnexionCompteAvecEchec[10], 5);
  EXPECT_TRUE(Contient(ArbreErreurs(e), "Article inexistant TXiMatiere - Numero = 0"))
      << ArbreErreurs(e);
}

// --- Older teachers' files, read through their version's form.

// Written by the base: Durand (a discipline, an establishment, a birth
// town unknown to the reader), Martin (no discipline, a known town), and a
// teacher named as the not-yet-designated one.
template <class TNet>
std::vector<uint8_t> SectionProfesseurs() {
  // The encoder replaces the table's usual stored form by the layout TNet. The declaration is
  // handed to the base by address, so it must be declared before b and thus be destroyed after it.
  TDeclarationTableStockee d =
      DeclarationEncodeur<TEncodeurProfesseur<TNet>>(DeclarationProfesseur());
  TBaseFormesScoEssai b({&DeclarationMatiere(), &d});
  // The writer's base runs at this version whatever the layout; the age of the section comes from
  // the encoder alone, and its reader must be given the matching version.
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  // This hook fills the stored fields that the tests need at fixed values. Durand gets Ident 1 for
  // his discipline and establishment; the other two teachers get 0, which must trigger no action
  // on reading.
  TEncodeurProfesseur<TNet>::Complement() = [](const TypeProfesseur& m, TNet& s) {
    const bool LDurand = m.Nom == u"Durand";
    s.IdentMatierePref = 0;
    s.IdentDiscipline = LDurand ? 1 : 0;
    // The requires tests let one body serve layouts with and without these fields: where TNet
    // lacks the field, the assignment is not compiled.
    if constexpr (requires { s.IdentEtablissementVS; }) s.IdentEtablissementVS = LDurand ? 1 : 0;
    if constexpr (requires { s.LieuNaissance; }) s.LieuNaissance = LDurand ? u"Lyon" : u"Paris";
  };
  TCiblesProfesseurMP LCibles(b.Xi());
  // The third name differs from the reserved one by its blanks and its lower-case n, so that the
  // recognition by name is tried on an inexact spelling.
  for (const char16_t* n : {u"Durand", u"Martin", u"  - non encore désigné -  "}) {
    TypeProfesseur p;
    b.Xi()->XiProfesseur()->ValeursParDefaut(p);
    LCibles.Completer(p);
    p.Nom = n;
    p.NombreDOccurences = 2;
    p.QuotiteService = TypeDuree(0.75);
    b.Xi()->XiProfesseur()->CreerArticle(p);
  }
  std::vector<uint8_t> r = b.EcrireSection(u"PROFESSEUR");
  // The hook is static and would outlive this call, still filling records written later through
  // the same encoder.
  TEncodeurProfesseur<TNet>::Complement() = nullptr;
  return r;
}

// Everything is copied out, because the base that was read is destroyed when the reading function
// returns.
struct TLectureProfesseurs {
  std::vector<std::string> Appels;
  std::map<UString, TypeProfesseur> Professeurs;  // by name
  uint32_t Paris = 0, MatiereVide = 0, NonDesigne = 0;
  std::vector<UString> Villes;
};

// Reads a section in a base set to AVersion, which selects the form used. The rows that the
// references point to are made first, then the journal is emptied, the section read, and the
// outcome copied out.
TLectureProfesseurs LireProfesseurs(const TypeVersion& AVersion,
                                    const std::vector<uint8_t>& ASection) {
  TLectureProfesseurs r;
  TBaseFormesScoEssai b({&DeclarationMatiere(), &DeclarationProfesseur()});
  TServicesMP s(b.Xi());
  b.Instancier(AVersion, PCV_NEBRIX);
  TBaseXiSco* x = b.Xi();
  // The empty subject must exist before the section is read, since teachers stored with subject 0
  // are attached to it.
  x->TraiterArticlesInitiaux(&TXiMatiere::ClasseStatique(), false);
  // The targets of the required references, of the Idents the writer gave.
  TypeProfesseur LCibles;
  LCibles.NumeroMatierePref = x->XiMatiere()->NumeroMatiereVide();
  TCiblesProfesseurMP(x).Completer(LCibles);
  TypeDiscipline d;
  x->XiDiscipline()->ValeursParDefaut(d);
  d.Nom = u"MATHS";
  // The discipline and the establishment must be there before the read: the writer stored Ident 1
  // for both on Durand, and the expected calls name them as 1.
  x->XiDiscipline()->CreerArticle(d);
  TypeEtablissement e;
  x->XiEtablissement()->ValeursParDefaut(e);
  e.Nom = u"Lycée";
  x->XiEtablissement()->CreerArticle(e);
  TypeVille v;
  x->XiVille()->ValeursParDefaut(v);
  v.Libelle = u"Paris";
  // Lyon is deliberately not made: the read has to find Paris and create the other town itself.
  r.Paris = x->XiVille()->CreerArticle(v);
  // The preparation above may have logged calls too; from here on the journal holds those of the
  // read alone.
  s.Journal.Appels.clear();
  b.LireSection(u"PROFESSEUR", ASection.data(), ASection.size());
  r.Appels = s.Journal.Appels;
  // Ranks start at 1, hence the inclusive upper bound.
  for (int32_t i = 1; i <= x->XiProfesseur()->NbArticles(); ++i) {
    const TypeProfesseur& p = x->XiProfesseur()->Article(x->XiProfesseur()->NumeroDeRang(i));
    r.Professeurs[p.Nom] = p;
  }
  for (int32_t i = 1; i <= x->XiVille()->NbArticles(); ++i)
    r.Villes.push_back(x->XiVille()->Article(x->XiVille()->NumeroDeRang(i)).Libelle);
  r.MatiereVide = x->XiMatiere()->NumeroMatiereVide();
  r.NonDesigne = x->XiProfesseur()->NumeroProfesseurNonDesigne();
  return r;
}

// Writes the three teachers in layout TNet, reads them back at AVersion and checks what is
// rebuilt: origin from the name, subject, reserved teacher, post-read actions and birth towns.
// AEtablissementVS tells whether the layout should trigger the establishment action.
template <class TNet>
void VerifierLectureAncienne(const TypeVersion& AVersion, bool AEtablissementVS) {
  SCOPED_TRACE(VersUtf8(AVersion.EnChaine()));
  const TLectureProfesseurs r = LireProfesseurs(AVersion, SectionProfesseurs<TNet>());
  // These assertions protect the calls to at() below, which would throw on a missing name. A
  // failure leaves this function only, so the remaining layouts are still tried.
  ASSERT_TRUE(r.Professeurs.contains(u"Durand"));
  ASSERT_TRUE(r.Professeurs.contains(u"Martin"));
  ASSERT_TRUE(r.Professeurs.contains(u"  - non encore désigné -  "));
  const TypeProfesseur& LDurand = r.Professeurs.at(u"Durand");
  EXPECT_EQ(LDurand.OrigineCreation, OCPr_Utilisateur);
  EXPECT_EQ(LDurand.NombreDOccurences, 2);
  EXPECT_EQ(LDurand.NumeroMatierePref, r.MatiereVide);
  EXPECT_NE(r.MatiereVide, 0u);
  EXPECT_EQ(r.Professeurs.at(u"  - non encore désigné -  ").OrigineCreation, OCPr_Pre_NonDesigne);
  // Made from the name: the creator takes it, creates no other.
  EXPECT_NE(r.NonDesigne, 0u);
  EXPECT_FALSE(r.Professeurs.contains(u"- Non encore désigné -"));
  // The discipline with the stored quota (75 hundredths), Martin's none.
  std::vector<std::string> LAttendus;
  // The order counts: for the same teacher the establishment action runs before the discipline's.
  // The stored quota 0.75 is logged as 75.
  if (AEtablissementVS) LAttendus.push_back("EtablissementVS.Creer Durand 1");
  LAttendus.push_back("Professeur.AjouterDiscipline Durand 1 75");
  // The filter keeps the order of the calls but drops the others, such as the creation of the
  // reserved empty teacher.
  EXPECT_EQ(
      [&] {
        std::vector<std::string> a;
        for (const auto& x : r.Appels)
          if (x.starts_with("EtablissementVS") || x.starts_with("Professeur.AjouterDiscipline"))
            a.push_back(x);
        return a;
      }(),
      LAttendus);
  if constexpr (requires(TNet s) { s.LieuNaissance; }) {
    EXPECT_EQ(r.Professeurs.at(u"Martin").NumeroVilleNaissance, r.Paris);
    // Paris is reused although two teachers carry it, and Lyon is added once after it: a known
    // town must not be duplicated.
    EXPECT_EQ(r.Villes, (std::vector<UString>{u"Paris", u"Lyon"}));
    EXPECT_NE(LDurand.NumeroVilleNaissance, 0u);
    EXPECT_NE(LDurand.NumeroVilleNaissance, r.Paris);
  } else {
    EXPECT_EQ(r.Villes, std::vector<UString>{u"Paris"});
  }
}

TEST(ProfesseursAnciensMP, ChaqueDispositionLueParSaVersion) {
  VerifierLectureAncienne<TypeNetProfesseurAvant21>(TypeVersion{20, 5, 0, 0}, true);
  VerifierLectureAncienne<TypeNetProfesseurAvant22>(TypeVersion{21, 2, 0, 0}, true);
  VerifierLectureAncienne<TypeNetProfesseurAvant23>(TypeVersion{22, 0, 3, 0}, false);
  VerifierLectureAncienne<TypeNetProfesseurAvant2400>(TypeVersion{23, 9, 9, 9}, false);
}

TEST(ProfesseursAnciensMP, AVersion24LOrigineStockeeEstGardee) {
  const TLectureProfesseurs r =
      LireProfesseurs(TypeVersion{24, 0, 0, 0}, SectionProfesseurs<TypeNetProfesseur>());
  ASSERT_TRUE(r.Professeurs.contains(u"  - non encore désigné -  "));
  // From 24 on the origin is no longer deduced from the name. This teacher stays an ordinary one,
  // and his inexact spelling does not make the creator adopt him either.
  EXPECT_EQ(r.Professeurs.at(u"  - non encore désigné -  ").OrigineCreation, OCPr_Utilisateur);
  // Durand's record still carries discipline 1 here, but the current layout must not turn it into
  // an action.
  for (const auto& a : r.Appels) EXPECT_FALSE(a.starts_with("Professeur.AjouterDiscipline")) << a;
  // The reserved one was created beside it.
  EXPECT_TRUE(r.Professeurs.contains(u"- Non encore désigné -"));
}

TEST(ProfesseursAnciensMP, UneActionQuiEchoueSignaleSonErreurEtGardeLeProfesseur) {
  const std::vector<uint8_t> LSection = SectionProfesseurs<TypeNetProfesseurAvant22>();
  TBaseFormesScoEssai b({&DeclarationMatiere(), &DeclarationProfesseur()});
  TServicesMP s(b.Xi());
  // Both services are made to fail by name, so the two post-read actions of Durand's record cannot
  // succeed.
  s.Journal.Echecs = {"EtablissementVS.Creer", "Professeur.AjouterDiscipline"};
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  TypeDiscipline d;
  b.Xi()->XiDiscipline()->ValeursParDefaut(d);
  d.Nom = u"MATHS";
  b.Xi()->XiDiscipline()->CreerArticle(d);
  TypeEtablissement e;
  b.Xi()->XiEtablissement()->ValeursParDefaut(e);
  b.Xi()->XiEtablissement()->CreerArticle(e);
  const std::string LMessage =
      VersUtf8(b.LireSection(u"PROFESSEUR", LSection.data(), LSection.size()));
  // The text is not compared because other missing references may add to it; the exact messages
  // are checked on the actions themselves below.
  EXPECT_FALSE(LMessage.empty());
  const uint32_t LDurand = b.Xi()->XiProfesseur()->ChercherProfesseurParNomPrenom(u"Durand", u"");
  EXPECT_NE(LDurand, 0u);
  auto* f = b.Forme<TNetProfesseurAvant22>(u"PROFESSEUR");
  ASSERT_NE(f, nullptr);
  // The actions' own errors, by article number.
  IPtr<IErreur> x;
  // An action does its work in two steps: SetInfos stores what is to be attached, DoExecuter
  // applies it to a given teacher. Running it by hand isolates its own error from those of the
  // section.
  f->ActionEtablissementVS()->SetInfos(1);
  f->ActionEtablissementVS()->DoExecuter(LDurand, x);
  EXPECT_EQ(ArbreErreurs(x),
            "Erreur à la récupération de l'établissement VS du professeur No " + N(LDurand) + "\n");
  x = nullptr;
  f->ActionDiscipline()->SetInfos(1, TypeDuree(0.5));
  f->ActionDiscipline()->DoExecuter(LDurand, x);
  EXPECT_EQ(ArbreErreurs(x),
            "Erreur à la récupération de la discipline du professeur No " + N(LDurand) + "\n");
  // Init deactivates and takes the default quota of the parameters.
  f->ActionDiscipline()->Init();
  x = nullptr;
  // The service is still set to fail, so the absence of an error shows that an action reset by
  // Init no longer calls it.
  f->ActionDiscipline()->DoExecuter(LDurand, x);
  EXPECT_FALSE(x);
}

// --- Reserved teachers.

class ProfesseursReservesMP : public ::testing::Test {
 protected:
  // The base is left without content: each test decides between Nouvelle and Instancier, and what
  // must be in place before the initial rows are made.
  ProfesseursReservesMP() : b({&DeclarationMatiere(), &DeclarationProfesseur()}), Services(b.Xi()) {
    t = b.Xi()->XiProfesseur();
  }
  // Creates the teacher straight in the table, without the service, so the journal keeps no trace
  // of him and shows only what the initial-rows step creates.
  uint32_t Professeur(const char16_t* ANom, const char16_t* APrenom) {
    TypeProfesseur p;
    t->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    Cibles.Completer(p);
    return t->CreerArticle(p);
  }
  TBaseFormesScoEssai b;
  TServicesMP Services;
  TCiblesProfesseurMP Cibles{b.Xi()};
  TXiProfesseur* t = nullptr;
};

TEST_F(ProfesseursReservesMP, LesDeuxCreesProtegesEtNonDupliques) {
  b.Nouvelle();
  const uint32_t LVide = t->NumeroProfesseurVide();
  const uint32_t LNonDesigne = t->NumeroProfesseurNonDesigne();
  ASSERT_NE(LVide, 0u);
  ASSERT_NE(LNonDesigne, 0u);
  // Two entries in this order: first the empty teacher, whose name and first name are both blank,
  // then the not-yet-designated one.
  EXPECT_EQ(Services.Journal.Filtrer("Professeur.Creer"),
            (std::vector<std::string>{"Professeur.Creer [][] 1",
                                      "Professeur.Creer [- Non encore désigné -][] 300"}));
  for (uint32_t n : {LVide, LNonDesigne}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(t->PeutModifier(n));
    EXPECT_FALSE(t->PeutSupprimer(n));
    EXPECT_FALSE(t->Article(n).EstExtrait);  // the table's default, not the service's
    EXPECT_FALSE(t->EstProfesseurReel(n));
  }
  EXPECT_EQ(t->Article(LVide).OrigineCreation, OCPr_Vide);
  EXPECT_EQ(t->Article(LNonDesigne).OrigineCreation, OCPr_Pre_NonDesigne);
  // Without users base, no password.
  EXPECT_TRUE(Services.Journal.Filtrer("Professeur.ModifierMotDePasseTulvanex").empty());
  // One pass that may create and one that only looks up: neither may add a third teacher or change
  // the numbers already found.
  b.Xi()->TraiterArticlesInitiaux(&TXiProfesseur::ClasseStatique(), false);
  b.Xi()->TraiterArticlesInitiaux(&TXiProfesseur::ClasseStatique(), true);
  EXPECT_EQ(t->NbArticles(), 2);
  EXPECT_EQ(t->NumeroProfesseurVide(), LVide);
  EXPECT_EQ(t->NumeroProfesseurNonDesigne(), LNonDesigne);
}

TEST_F(ProfesseursReservesMP, UnProfesseurDuNomReserveDevientLeReserve) {
  // Nouvelle would create the reserved teachers at once; Instancier leaves the table empty, so the
  // test can put its own teacher there first.
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  b.Xi()->TraiterArticlesInitiaux(&TXiMatiere::ClasseStatique(), false);
  const uint32_t n = Professeur(u"- Non encore désigné -", u"");
  // A teacher actually called Vide must not be mistaken for the empty one, which is recognised
  // otherwise than by that word.
  const uint32_t LHomonyme = Professeur(u"Vide", u"Jean");
  // A look-up only finds him without changing him, and creates nothing.
  b.Xi()->TraiterArticlesInitiaux(&TXiProfesseur::ClasseStatique(), true);
  EXPECT_EQ(t->NumeroProfesseurNonDesigne(), n);
  EXPECT_EQ(t->NumeroProfesseurVide(), 0u);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCPr_Utilisateur);
  EXPECT_TRUE(Services.Journal.Filtrer("Professeur").empty());
  b.Xi()->TraiterArticlesInitiaux(&TXiProfesseur::ClasseStatique(), false);
  EXPECT_EQ(t->NumeroProfesseurNonDesigne(), n);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCPr_Pre_NonDesigne);
  EXPECT_EQ(t->Article(LHomonyme).OrigineCreation, OCPr_Utilisateur);
  // One creation, not two: n was adopted as the not-yet-designated teacher, so only the empty one
  // was still to be made.
  EXPECT_EQ(Services.Journal.Filtrer("Professeur.Creer"),
            std::vector<std::string>{"Professeur.Creer [][] 1"});
}

TEST_F(ProfesseursReservesMP, LeProfesseurVidePrendLeMotDePasseChiffreDeLUtilisateurReserve) {
  // Must exist before Nouvelle, which creates the empty teacher and looks for the reserved user's
  // password at that moment.
  TUtilisateursMP LUtilisateurs(u"s3cret");
  // If the encrypted value were empty, the comparison at the end would succeed even with nothing
  // passed on.
  ASSERT_FALSE(LUtilisateurs.MotDePasse.FValeurChiffree.empty());
  b.Nouvelle();
  // A single entry: the not-yet-designated teacher receives no password.
  EXPECT_EQ(Services.Journal.Filtrer("Professeur.ModifierMotDePasseTulvanex"),
            std::vector<std::string>{"Professeur.ModifierMotDePasseTulvanex "});
  // The container as it is, byte for byte.
  EXPECT_EQ(Services.Journal.MotDePasse.FValeurChiffree, LUtilisateurs.MotDePasse.FValeurChiffree);
  EXPECT_EQ(Services.Journal.MotDePasse.FModeComparaison,
            LUtilisateurs.MotDePasse.FModeComparaison);
}

TEST_F(ProfesseursReservesMP, UnEchecDeCreationLaisseLeNumeroVide) {
  {
    // The inner block keeps the silent anomaly handler in place just for the creation that is made
    // to fail.
    essai::TSubstitutionGestionnaireAnomalie LAnomalies([](const UString&) {});
    Services.Journal.Echecs.insert("Professeur.Creer");
    b.Nouvelle();
  }
  EXPECT_EQ(t->NumeroProfesseurVide(), 0u);
  EXPECT_EQ(t->NumeroProfesseurNonDesigne(), 0u);
  // A failed creation leaves no partial row, and both numbers stay at 0 rather than designating a
  // teacher that does not exist.
  EXPECT_EQ(t->NbArticles(), 0);
}

}  // namespace formes_mp
}  // namespace tessaron

namespace tessaron {
namespace formes_mp {

// The national staging teachers of files below 24 carry a discipline that
// is read by no field; the establishment stays required.
TEST(ProfesseurGEPMP, LaDispositionAvant24IgnoreLaDiscipline) {
  TBaseFormesScoEssai b({&DeclarationProfesseurGEP()});
  // A version below 24 is what makes the base take the older form; the typed look-up that follows
  // confirms the choice.
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_MALVERO);
  auto* f = b.Forme<TNetProfesseurGEPAvant2400>(u"PROFESSEURGEP");
  ASSERT_NE(f, nullptr);
  TypeEtablissementBase x;
  b.Xi()->XiEtablissementBase()->ValeursParDefaut(x);
  x.NumeroEtablissement = TCiblesProfesseurMP::Creer(b.Xi()->XiEtablissement());
  // An establishment row has references of its own to satisfy; the heading is made only if the
  // defaults give none.
  if (x.NumeroEnteteParDefaut == 0)
    x.NumeroEnteteParDefaut = TCiblesProfesseurMP::Creer(b.Xi()->XiEntete());
  const uint32_t LEtablissement = b.Xi()->XiEtablissementBase()->CreerArticle(x);
  TypeNetProfesseurGEPAvant2400 s;
  s.Ident = 5;
  s.NumeroIndividu = u"123";
  // No discipline was made for this Ident, yet the error tree must stay empty: the value is not
  // even looked up.
  s.IdentDiscipline = 9;
  s.Nom = u"Durand";
  s.Sexe = 2;
  s.IdentEtablissement = b.Xi()->XiEtablissementBase()->GetIdent(LEtablissement);
  s.TypeRessourceProf = RP_Local;
  s.Fonction = u"ENS";
  TypeProfesseurGEP m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroEtablissementBase, LEtablissement);
  EXPECT_EQ(m.Nom, u"Durand");
  EXPECT_EQ(m.Fonction, u"ENS");
  EXPECT_EQ(m.TypeRessourceProf, RP_Local);
  // The same article is converted again, so the number found the first time must be overwritten by
  // 0, not left behind next to the error.
  s.IdentEtablissement = 0;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroEtablissementBase, 0u);
  // On reading, a missing article is reported by its Ident; the teacher's write test above gets
  // the number instead.
  EXPECT_TRUE(Contient(ArbreErreurs(e), "TXiEtablissementBase - IDENT = 0")) << ArbreErreurs(e);
}

}  // namespace formes_mp
}  // namespace tessaron
