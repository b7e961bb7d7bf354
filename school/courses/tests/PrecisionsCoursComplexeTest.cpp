/*
 * Exercises the precisions of a complex course, meaning which teachers, classes, groups and rooms
 * go to which of its groups, from their defaults through analysis and solution texts to saving and
 * reloading. The first three tests call free functions on tables of cases. The others share a
 * fixture that builds one course, adds relations to it and hands out a fresh object to test. That
 * object reads and writes through recording services, so tests can compare the stored rows, the
 * journal of calls and the trace lines. Relations are created on the fixture's current course
 * number, which some tests change for a moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/XiObj.h"
#include "foundation/noyau/Format.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/base/tests/SaisiePrecisionEssai.h"
#include "school/courses/PrecisionsCoursComplexe.h"
#include "school/model/settings/ParametresRessources.h"

namespace tessaron {
namespace essai_precisions_cours_complexe {

// The cast value 7 follows no named mode of the table and must take the fallback text, so an
// unexpected mode gives a readable result rather than a failure.
TEST(PrecisionsCoursComplexe, TextesDesModes) {
  const std::vector<std::pair<TypeModeRepartitionCours, UString>> cas = {
      {rModeRepartitionQuelconque, u"aucun/quelconque"},
      {rModeRepartitionStd, u"std"},
      {rModeRepartitionQuinzaines, u"quinzaines"},
      {rModeRepartitionAlternance, u"alternance"},
      {rModeRepartitionAlternanceQuinzaines, u"alternance par quinzaines"},
      {rModeRepartitionStdPermutable, u"std permutable"},
      {rModeRepartitionQuinzainesClasses, u"alternance de classes"},
      {static_cast<TypeModeRepartitionCours>(7), u"bug?"},
  };
  for (const auto& [mode, texte] : cas) EXPECT_EQ(StrModeRepartition(mode), texte) << int(mode);
}

// The text lists names in a fixed order, whatever order the bits were combined in: partial domain
// combined with missing teacher gives the missing teacher first. Names end with a space, except
// rNonInitialise. Two flags, rIncompatibiliteGAEV and rDedoublementsDifferentsDansMemeGroupe, add
// nothing, so 0xFF has eight bits set but yields six names.
TEST(PrecisionsCoursComplexe, TextesDesRepartissabilites) {
  // Bits 0 to 7 in the declared order.
  EXPECT_EQ(BitRepartissabilite(rRessourceSansProf), 1u);
  EXPECT_EQ(BitRepartissabilite(rNonInitialise), 0x80u);
  const std::vector<std::pair<TypeRepartissabilites, UString>> cas = {
      {0, u""},
      {BitRepartissabilite(rNonInitialise), u"rNonInitialise"},
      {BitRepartissabilite(rIncompatibiliteGAEV), u""},
      {BitRepartissabilite(rDedoublementsDifferentsDansMemeGroupe), u""},
      {static_cast<TypeRepartissabilites>(BitRepartissabilite(rRessourceSurDomainePartiel) |
                                          BitRepartissabilite(rRessourceSansProf)),
       u"rRessourceSansProf rRessourceSurDomainePartiel "},
      {0xFF,
       u"rRessourceSansProf rRessourcePlusieursProfs rClasseDedoubleePlusDeDeuxFois "
       u"rRessourceMalDivisee "
       u"rRessourceSurDomainePartiel rNonInitialise"},
  };
  for (const auto& [rep, texte] : cas) EXPECT_EQ(StrRepartissabilites(rep), texte) << int(rep);
}

// The fallback to the defaults: only damaged precisions are replaced, and
// the replacement of stored precisions is traced.
TEST(PrecisionsCoursComplexe, RepliSurLesDefautsSeulementPourDesPrecisionsAbimees) {
  // What the reading callback does: return normally, fail in one of the two ways that count as
  // damage, or fail in a way that does not.
  enum Faute { Aucune, Precision, ArticleManquant, Autre };
  struct Cas {
    const char* Nom;
    bool AvaitPrecisions;
    Faute Levee;
    bool Defauts;   // the defaults were applied
    bool Trace;     // a fallback line was traced
    bool Propagee;  // the failure reached the caller
  };
  // The second row reads without a fault yet still gets the defaults, because nothing was stored;
  // that is an ordinary case and leaves no trace. The last row does the opposite: stored
  // precisions exist, but a failure that does not show them to be damaged must not replace them.
  const std::vector<Cas> cas = {
      {"lecture sans faute", true, Aucune, false, false, false},
      {"aucune precision stockee", false, Aucune, true, false, false},
      {"forme inconnue", true, Precision, true, true, false},
      {"article manquant", true, ArticleManquant, true, true, false},
      {"faute inattendue", true, Autre, false, false, true},
  };
  for (const Cas& c : cas) {
    bool defauts = false;
    std::vector<UString> traces;
    bool propagee = false;
    bool r = false;
    try {
      // The result tells whether the defaults were applied. When the call throws, r keeps its
      // initial false, which is why the row with the unexpected failure can be checked against
      // Defauts like the others.
      r = ChargerOuDefauts(
          42, c.AvaitPrecisions,
          [&c] {
            switch (c.Levee) {
              case Aucune:
                break;
              case Precision:
                throw ExceptionPrecisions(u"FormatPrecision inconnu pour SaisiePrecision");
              case ArticleManquant:
                throw EExceptionArticleInexistant();
              case Autre:
                throw std::runtime_error("disque");
            }
          },
          [&defauts] { defauts = true; }, [&traces](const UString& t) { traces.push_back(t); });
    } catch (const std::runtime_error&) {
      propagee = true;
    }
    EXPECT_EQ(defauts, c.Defauts) << c.Nom;
    EXPECT_EQ(r, c.Defauts) << c.Nom;
    EXPECT_EQ(traces.size(), c.Trace ? 1u : 0u) << c.Nom;
    EXPECT_EQ(propagee, c.Propagee) << c.Nom;
  }
  std::vector<UString> traces;
  // Run once more to look at the content of the line rather than its presence: it must name the
  // course, here 42, and carry the message of the exception.
  ChargerOuDefauts(
      42, true, [] { throw ExceptionPrecisions(u"FormatPrecision inconnu pour SaisiePrecision"); },
      [] {}, [&traces](const UString& t) { traces.push_back(t); });
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find(u"42"), UString::npos);
  EXPECT_NE(traces[0].find(u"FormatPrecision inconnu pour SaisiePrecision"), UString::npos);
}

using essai_saisie_precision::TJournalPrecisionsEssai;
using essai_saisie_precision::TPrecisionsRelationEssai;
using essai_saisie_precision::TSaisiesPrecisionEssai;

// A course of the base with its teachers, classes, parts, groups and rooms
// as relations, the precision and resource services recording what they
// write.
class PrecisionsCours : public ::testing::Test {
 public:
  // The proxy list is attached to the base and the recording services are created on it before a
  // test asks for precisions, so writes made by the tested object pass through them and reach
  // Journal. Both services share that journal, which keeps their calls in one sequence.
  PrecisionsCours() {
    TSetupBaseXi::SetListeProxies(&*B, &Proxies);
    Saisies = Nouveau<TSaisiesPrecisionEssai>(&Proxies, &*B, &Journal);
    Relations = Nouveau<TPrecisionsRelationEssai>(&Proxies, &*B, &Journal);
    // The reserved empty subject, which new relations and teachers take.
    TypeMatiere LVide;
    // The defaults are filled in before the code and label, so the two assignments stand. The same
    // order is used for the records built further down.
    B->XiMatiere()->ValeursParDefaut(LVide);
    LVide.Code = u"VIDE";
    LVide.Libelle = u"Vide";
    const uint32_t LNumeroVide = B->XiMatiere()->CreerArticle(LVide);
    // The number exists only once the record is created, so the subject is declared as the empty
    // one after CreerArticle.
    B->XiMatiere()->SetNumeroMatiereVide(LNumeroVide);
    Refs.Utiliser(B->XiMatiere(), LNumeroVide);
    TypeCours c = B.CoursValide();
    // The course's alternation and weighting are the empty alternation and
    // the default weighting that stored precisions take.
    B->XiAlternance()->SetNumeroStd(OCA_Vide, c.NumeroAlternance);
    Refs.Utiliser(B->XiAlternance(), c.NumeroAlternance);
    B->XiPonderation()->SetNumeroPonderationParDefaut(c.NumeroPonderation);
    // The course and its potential domain both cover the whole year, so a relation made with the
    // default domain is not partial in comparison.
    c.DomaineCours = c.DomainePotentiel = Annee();
    CoursMatiere = Matiere(u"FR", u"Français");
    c.NumeroMatiere = CoursMatiere;
    Cours = B->XiCours()->CreerArticle(c);
  }
  // The list is detached before it is emptied. Proxies is declared after B and so destroyed before
  // it; without this step the base would still hold a pointer to a list that no longer exists.
  ~PrecisionsCours() override {
    TSetupBaseXi::SetListeProxies(&*B, nullptr);
    Proxies.Vider();
  }
  // Copying char by char into UString is exact here because to_string yields nothing but ASCII
  // digits and a minus sign: 42 becomes u"42".
  static UString Nombre(int64_t v) {
    const std::string s = std::to_string(v);
    return UString(s.begin(), s.end());
  }
  // The widest domain, made from the mask itself. Tests that need a partial one build a shorter
  // interval, such as weeks 1 to 10.
  static TypeDomaine Annee() { return TypeDomaine::DepuisValeur(TypeDomaine::Masque); }
  uint32_t Matiere(const UString& ACode, const UString& ALibelle) {
    TypeMatiere m;
    B->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return Refs.Creer(B->XiMatiere(), m);
  }
  // AMatierePref is a subject number; it matters to the default precisions, which can take the
  // teacher's own subject instead of the course's.
  uint32_t Prof(const UString& ANom, uint32_t AMatierePref = 0) {
    TypeProfesseur p;
    B->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroMatierePref = AMatierePref;
    return Refs.Creer(B->XiProfesseur(), p);
  }
  // The counter goes up before it is used, giving P1, P2, P3 and then P4 to P6 for the next row of
  // a table. Teachers stay in the base between rows, so this keeps their names apart.
  uint32_t ProfUnique() { return Prof(u"P" + Nombre(++FNoms)); }
  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return Refs.Creer(B->XiClasse(), c);
  }
  // The genre defaults to GAPAucun, which the analysis test relies on to get a part that does not
  // fit a course with variable groups.
  uint32_t Partition(uint32_t AClasse, const UString& ANom,
                     TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun) {
    TypePartition p;
    B->XiPartition()->ValeursParDefaut(p);
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    p.GenerationAutomatique = AGenre;
    return Refs.Creer(B->XiPartition(), p);
  }
  // The class is read from the partition instead of being passed in, so a part cannot name one
  // class while its partition belongs to another. The partition must therefore exist first.
  uint32_t Partie(uint32_t APartition, const UString& ANom) {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.NumeroClasse = B->XiPartition()->Article(APartition).NumeroClasse;
    p.NumeroPartition = APartition;
    p.Nom = ANom;
    return Refs.Creer(B->XiPartieDeClasse(), p);
  }
  // The group is created before its components, since each component row needs the group's number.
  // An empty list is allowed and gives a group without components.
  uint32_t Groupe(const UString& ANom,
                  std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AComposantes) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = Refs.Creer(B->XiGroupe(), g);
    for (const auto& [genre, c] : AComposantes) {
      TypeRelationGroupeComposante x;
      B->XiRelationGroupeComposante()->ValeursParDefaut(x);
      x.NumeroGroupe = n;
      x.GenreComposante = genre;
      x.NumeroComposante = c;
      Refs.Creer(B->XiRelationGroupeComposante(), x);
    }
    return n;
  }
  uint32_t Salle(const UString& ANom) {
    TypeSalle s;
    B->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    return Refs.Creer(B->XiSalle(), s);
  }
  // Attaches a resource to the course that Cours holds at the time of the call, for the whole year
  // unless told otherwise. The result is the number of the relation, not of the resource, and it
  // is this number that the precision methods and the expected sets use.
  uint32_t Relation(TypeGenreRessource AGenre, uint32_t ARessource, const UString& ANomGroupe = {},
                    const TypeDomaine& ADomaine = Annee()) {
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = Cours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NomGroupe = ANomGroupe;
    r.DomaineRelation = ADomaine;
    return Refs.Creer(B->XiRelationCoursRessource(), r);
  }
  // Writes a row directly into the table without checking the index or the form. Tests depend on
  // this to store rows that normal saving would not be asked to produce, such as index 7, index -3
  // or a form cast from 7.
  uint32_t Stocker(uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme) {
    TypeSaisiePrecision p;
    B->XiSaisiePrecision()->ValeursParDefaut(p);
    p.NumeroRelationCoursRessource = ARelation;
    p.IndiceGroupePrecision = AIndice;
    p.DomainePrecise = Annee();
    p.FormePrecision = AForme;
    return B->XiSaisiePrecision()->CreerArticle(p);
  }
  // Builds a new object on the current course, so calling it twice in a test gives a second object
  // that must get its precisions back from the base. Without an argument there are no secondary
  // teachers.
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions(
      std::unique_ptr<TypeProfsSecondaires> ASecondaires = nullptr) {
    auto p = std::make_unique<TPrecisionsCoursComplexe>(&*B, std::move(ASecondaires), Annee(),
                                                        TypeDateEffet(), Cours);
    // The first function answers whether tracing is active, the second collects the lines. Some
    // lines arrive even when TraceActive is false: the fallback to the defaults and the output of
    // Tracer do, while the line about incoherent loaded precisions waits for it to be true. Both
    // functions use the fixture, which must outlive the object.
    p->SetTrace(
        {[this] { return TraceActive; }, [this](const UString& l) { Traces.push_back(l); }});
    return p;
  }
  // Returns another course and leaves Cours alone; a test that wants relations on it assigns Cours
  // itself and puts the old number back afterwards.
  uint32_t NouveauCours() {
    TypeCours c = B.CoursValide();
    return B->XiCours()->CreerArticle(c);
  }
  // Counts the rows of the whole table, including those of other courses.
  size_t NombreStockees() { return B->XiSaisiePrecision()->NbArticles(); }

  // The declaration order matters, as members are destroyed in reverse: the two services go first,
  // then the journal and the proxy list they were given, and the base last.
  TBaseScoEssai B;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournalPrecisionsEssai Journal;
  IPtr<TSaisiesPrecisionEssai> Saisies;
  IPtr<TPrecisionsRelationEssai> Relations;
  // The target of Relation and Precisions. Changing it redirects later calls to them.
  uint32_t Cours = 0, CoursMatiere = 0;
  bool TraceActive = false;
  std::vector<UString> Traces;
  int32_t FNoms = 0;
};

// One teacher still makes two groups, and both point to the same relation, so the number of
// primary teachers (1) and the number of groups (2) must not be confused. The group name of the
// relation goes to the first group alone.
TEST_F(PrecisionsCours, UnProfDonneDeuxGroupesQuiLePartagent) {
  const uint32_t t = Relation(TypeGenreRessource::Professeur, Prof(u"Martin"), u"GA");
  const uint32_t c = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  auto P = Precisions();
  ASSERT_EQ(P->NbTotalGroupesDePrecision(), 2);
  EXPECT_EQ(P->NbProfsPrimaires(), 1);
  EXPECT_EQ(P->GetGroupeDePrecision(0).FRProfPrimaire, t);
  EXPECT_EQ(P->GetGroupeDePrecision(1).FRProfPrimaire, t);
  EXPECT_EQ(P->GetGroupeDePrecision(0).FNomGroupePrecise, u"GA");
  EXPECT_EQ(P->GetGroupeDePrecision(1).FNomGroupePrecise, u"");
  // The teacher takes the course's subject; the class is a ghost until precised.
  EXPECT_EQ(P->MatiereDuGroupe(1), CoursMatiere);
  EXPECT_EQ(P->RRessourcesFantomes(), std::set<uint32_t>{c});
  // The standard mode needs a single group to distribute, so the second one, held by the same
  // teacher, drops out of the count.
  P->AdapterPourMode(rModeRepartitionStd);
  EXPECT_EQ(P->NbGroupesARepartir(), 1);
}

// The relations are created with Zola first, yet Abel gets group 0: the index follows the names,
// not the creation order. The secondary teacher is given through the map, owns no group, answers
// -1 when its index is asked for and starts among the unassigned relations.
TEST_F(PrecisionsCours, GroupesDansLOrdreDesNomsDesProfs) {
  const uint32_t tz = Relation(TypeGenreRessource::Professeur, Prof(u"Zola"));
  const uint32_t ta = Relation(TypeGenreRessource::Professeur, Prof(u"Abel"));
  const uint32_t ts = Relation(TypeGenreRessource::Professeur, Prof(u"Second"));
  auto LSecondaires = std::make_unique<TypeProfsSecondaires>();
  (*LSecondaires)[ts] = -1;
  auto P = Precisions(std::move(LSecondaires));
  ASSERT_EQ(P->NbTotalGroupesDePrecision(), 2);
  EXPECT_EQ(P->GetGroupeDePrecision(0).FRProfPrimaire, ta);
  EXPECT_EQ(P->GetGroupeDePrecision(1).FRProfPrimaire, tz);
  EXPECT_EQ(P->IndiceGroupeDeRProf(tz), 1);
  EXPECT_EQ(P->IndiceGroupeDeRProf(ts), -1);
  EXPECT_TRUE(P->RRessourcesFantomes().count(ts));
  // A secondary teacher marked -1 may be made exclusive; a primary one never.
  P->PreciserRRessource(ts, 1, pAjouterExclusive);
  // This call must have no effect: the set checked next for group 1 holds the secondary teacher
  // and not this primary one.
  P->PreciserRRessource(ta, 1, pAjouterExclusive);
  EXPECT_EQ(P->GetGroupeDePrecision(1).FRRessourcesExclusives, std::set<uint32_t>{ts});
  EXPECT_FALSE(P->RRessourcesFantomes().count(ts));
}

// The defaults by shape of the course.
TEST_F(PrecisionsCours, PrecisionsParDefaut) {
  const uint32_t p1 = Prof(u"A"), p2 = Prof(u"B");
  const uint32_t c1 = Classe(u"6A"), c2 = Classe(u"6B"), c3 = Classe(u"6C");
  // Expected sets use positions in Classes because the relation numbers change when each row
  // creates its relations anew.
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Profs, Classes;
    // Per group: exclusive, shared, halved (by position among the classes).
    std::vector<std::vector<std::set<size_t>>> Attendu;
  };
  // With one teacher and two classes, each group gets one class exclusively. With two teachers and
  // one class, both groups halve it. Two teachers with three classes fit neither shape, so both
  // groups share all three classes.
  const std::vector<Cas> cas = {
      {"un prof deux classes", {p1}, {c1, c2}, {{{0}, {}, {}}, {{1}, {}, {}}}},
      {"deux profs une classe", {p1, p2}, {c1}, {{{}, {}, {0}}, {{}, {}, {0}}}},
      {"autre forme", {p1, p2}, {c1, c2, c3}, {{{}, {0, 1, 2}, {}}, {{}, {0, 1, 2}, {}}}},
  };
  for (const Cas& k : cas) {
    // Relations left by the previous row are removed first; otherwise its teachers and classes
    // would change the shape being tested.
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCours(Cours))
      B->XiRelationCoursRessource()->Supprimer(r);
    for (uint32_t t : k.Profs) Relation(TypeGenreRessource::Professeur, t);
    std::vector<uint32_t> rc;
    for (uint32_t c : k.Classes) rc.push_back(Relation(TypeGenreRessource::Classe, c));
    // The name ends with the number of classes, which gives S2, S1 and S3 over the three rows, so
    // rooms that stay in the base do not clash.
    const uint32_t rs =
        Relation(TypeGenreRessource::Salle, Salle(UString(u"S") + char16_t(u'0' + rc.size())));
    auto P = Precisions();
    P->AffecterPrecisionsParDefaut();
    ASSERT_EQ(P->NbTotalGroupesDePrecision(), 2) << k.Nom;
    for (int32_t g = 0; g < 2; ++g) {
      // Turns positions into the relation numbers of this row: {0, 2} becomes the first and third
      // entries of rc.
      auto Ens = [&rc](const std::set<size_t>& AIndices) {
        std::set<uint32_t> r;
        for (size_t i : AIndices) r.insert(rc[i]);
        return r;
      };
      const TGroupeDePrecision& G = P->GetGroupeDePrecision(g);
      EXPECT_EQ(G.FRRessourcesExclusives, Ens(k.Attendu[size_t(g)][0])) << k.Nom << " " << g;
      EXPECT_EQ(G.FRClassesAPartager, Ens(k.Attendu[size_t(g)][1])) << k.Nom << " " << g;
      EXPECT_EQ(G.FRClassesADedoubler, Ens(k.Attendu[size_t(g)][2])) << k.Nom << " " << g;
    }
    // The defaults place teachers and classes but leave the room, which must be the one relation
    // still unassigned.
    EXPECT_EQ(P->RRessourcesFantomes(), std::set<uint32_t>{rs}) << k.Nom;
  }
}

// The relation has no subject of its own, so the teacher first shows the course's subject.
// Applying the defaults replaces it with the teacher's preferred one.
TEST_F(PrecisionsCours, DefautsDuProfSansMatiereDeRelation) {
  const uint32_t m = Matiere(u"ANG", u"Anglais");
  const uint32_t t = Relation(TypeGenreRessource::Professeur, Prof(u"A", m));
  auto P = Precisions();
  EXPECT_EQ(P->MatiereParRProf().at(t), CoursMatiere);
  P->AffecterPrecisionsParDefaut();
  EXPECT_EQ(P->MatiereParRProf().at(t), m);
}

// The classes alternate by position: 6A to group 0, 6B to group 1, 6C back to group 0. The group
// resource also goes to group 0 without taking a turn, as otherwise one of the classes would have
// moved to the other side.
TEST_F(PrecisionsCours, QuinzainesDeClassesEnAlternance) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  const uint32_t c1 = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  const uint32_t c2 = Relation(TypeGenreRessource::Classe, Classe(u"6B"));
  const uint32_t c3 = Relation(TypeGenreRessource::Classe, Classe(u"6C"));
  const uint32_t g = Relation(TypeGenreRessource::Groupe, Groupe(u"G", {}));
  auto P = Precisions();
  P->AffecterPrecisionsQuinzainesClasses();
  EXPECT_EQ(P->GetGroupeDePrecision(0).FRRessourcesExclusives, (std::set<uint32_t>{g, c1, c3}));
  EXPECT_EQ(P->GetGroupeDePrecision(1).FRRessourcesExclusives, (std::set<uint32_t>{c2}));
}

// The class already takes part through the group that contains it. Its own relation is therefore
// not counted as unassigned, is left out by the defaults, and is refused with an exception when a
// caller tries to place it.
TEST_F(PrecisionsCours, ComposanteDUnGroupeNonPrecisable) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  const uint32_t LClasse = Classe(u"6A");
  Relation(TypeGenreRessource::Groupe, Groupe(u"G", {{TypeGenreRessource::Classe, LClasse}}));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, LClasse);
  auto P = Precisions();
  EXPECT_FALSE(P->RRessourcesFantomes().count(rc));
  P->AffecterPrecisionsParDefaut();
  EXPECT_TRUE(P->GetGroupeDePrecision(0).FRClassesAPartager.empty());
  EXPECT_THROW(P->PreciserRRessource(rc, 0, pAjouterExclusive), ExceptionPrecisions);
  EXPECT_THROW(P->PreciserRClasseAPartager(rc, 0, true), ExceptionPrecisions);
  // A relation of another course is ignored.
  const uint32_t LAutre = Cours;
  // Relation works on Cours, so the number is switched just long enough to attach a class to
  // another course. In contrast with the refused component above, such a relation raises no
  // exception.
  Cours = NouveauCours();
  const uint32_t rAutre = Relation(TypeGenreRessource::Classe, Classe(u"6B"));
  Cours = LAutre;
  P->PreciserRRessource(rAutre, 0, pAjouterExclusive);
  EXPECT_FALSE(P->GetGroupeDePrecision(0).FRRessourcesExclusives.count(rAutre));
}

// Follows one class through its states: shared by both groups, solved in one of them, made
// exclusive to the other, then removed and unassigned again.
TEST_F(PrecisionsCours, ExclusiveQuitteLesAutresGroupes) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  auto P = Precisions();
  const int32_t LTous[] = {0, 1};
  P->PreciserRClasseAPartager(rc, LTous);
  EXPECT_EQ(P->ChercherRClassesAPartagerNonResolues(), std::set<uint32_t>{rc});
  // Solving the share in one group out of two is enough to leave the unresolved set, but the class
  // then counts as partially resolved until group 1 has a solution too. The part number 99 is
  // merely recorded here; no such part was created.
  P->GetGroupeDePrecision(0).DejaResolueEnPartitionPartage(rc, 99);
  EXPECT_TRUE(P->ChercherRClassesAPartagerNonResolues().empty());
  EXPECT_EQ(P->ChercherRClassesAPartagerPartiellementResolues(), std::set<uint32_t>{rc});
  // Making the class exclusive to group 1 also takes it out of the shares of group 0, which is the
  // coherence that pAjouterSansRendreCoherent skips in the analysis test.
  P->PreciserRRessource(rc, 1, pAjouterExclusive);
  EXPECT_TRUE(P->GetGroupeDePrecision(0).FRClassesAPartager.empty());
  EXPECT_EQ(P->GetGroupeDePrecision(1).FRRessourcesExclusives, std::set<uint32_t>{rc});
  P->PreciserRRessource(rc, 1, pSupprimer);
  EXPECT_TRUE(P->RRessourcesFantomes().count(rc));
  // One entry with value 7 cannot describe an order of two groups numbered 0 and 1.
  const uint32_t LUn[] = {7};
  EXPECT_THROW(P->DefinirPermutation(LUn), ExceptionPrecisions);
}

// One row per flag of the analysis: three teachers (three groups) sharing
// one class, which analyses clean, then one change per row.
TEST_F(PrecisionsCours, AnalyseDeRepartissabilite) {
  // The class and its part are created once and reused by all rows, while the relations are
  // rebuilt for each. The part goes to its row by capture, since a preparer receives nothing but
  // the fixture, the precisions and the shared class relation.
  const uint32_t LClasse = Classe(u"6A");
  const uint32_t LPartie = Partie(Partition(LClasse, u"P"), u"P1");
  using TPreparer = std::function<void(PrecisionsCours&, TPrecisionsCoursComplexe&, uint32_t)>;
  struct Cas {
    const char* Nom;
    TypeRepartissabilites Attendu;
    TPreparer Preparer;
  };
  auto Bit = [](TypeRepartissabilite f) { return BitRepartissabilite(f); };
  const std::vector<Cas> cas = {
      {"propre", 0, [](PrecisionsCours&, TPrecisionsCoursComplexe&, uint32_t) {}},
      {"fantome", Bit(rRessourceSansProf),
       [](PrecisionsCours&, TPrecisionsCoursComplexe& P, uint32_t rc) {
         P.EnleverToutesPrecisions(rc);
       }},
      {"exclusive a deux groupes", Bit(rRessourcePlusieursProfs) | Bit(rRessourceMalDivisee),
       [](PrecisionsCours&, TPrecisionsCoursComplexe& P, uint32_t rc) {
         // Adding without restoring coherence keeps the class exclusive in both groups. The
         // ordinary exclusive addition would have moved it from group 0 to group 1. The class also
         // remains shared, which explains the second expected flag.
         P.PreciserRRessource(rc, 0, pAjouterSansRendreCoherent);
         P.PreciserRRessource(rc, 1, pAjouterSansRendreCoherent);
       }},
      {"classe dedoublee trois fois", Bit(rClasseDedoubleePlusDeDeuxFois),
       [](PrecisionsCours&, TPrecisionsCoursComplexe& P, uint32_t rc) {
         // Two halves make a whole class, so a third group is one too many.
         const int32_t LTous[] = {0, 1, 2};
         P.PreciserRClasseADedoubler(rc, LTous);
       }},
      {"dedoublements differents", Bit(rDedoublementsDifferentsDansMemeGroupe),
       [](PrecisionsCours& t, TPrecisionsCoursComplexe& P, uint32_t rc) {
         // Both classes are halved in the same group, but one is told to split by the imposed
         // partition -2 while the other keeps the ordinary halving. It is the mixture inside one
         // group that raises the flag.
         const uint32_t r2 = t.Relation(TypeGenreRessource::Classe, t.Classe(u"6B"));
         P.PreciserRClasseADedoubler(rc, 0, true);
         P.PreciserRClasseADedoubler(r2, 0, true);
         P.SetPartitionImposeeDeClasse(P.ClasseDeRelation(r2), -2);
       }},
      {"partagee et exclusive", Bit(rRessourceMalDivisee),
       [](PrecisionsCours&, TPrecisionsCoursComplexe& P, uint32_t rc) {
         // The class is still shared by the three groups when group 1 also takes it exclusively,
         // so it is divided in two contradictory ways.
         P.PreciserRRessource(rc, 1, pAjouterSansRendreCoherent);
       }},
      {"semaines partielles", Bit(rRessourceSurDomainePartiel),
       [](PrecisionsCours& t, TPrecisionsCoursComplexe& P, uint32_t) {
         // Weeks 1 to 10 cover less than the whole year of the course, so the room is missing for
         // part of it.
         TypeDomaine d;
         d.AjouterIntervalle(1, 10);
         P.PreciserRRessource(t.Relation(TypeGenreRessource::Salle, t.Salle(u"S"), {}, d), 0,
                              pAjouterExclusive);
       }},
      {"classe exclusive en GAEV", Bit(rIncompatibiliteGAEV),
       [](PrecisionsCours& t, TPrecisionsCoursComplexe& P, uint32_t) {
         // A whole class reserved for one group conflicts with groups whose members vary. The
         // setting is turned on here because the common preparation turns it off for each row.
         P.ImposerGroupesVariables(true);
         P.PreciserRRessource(t.Relation(TypeGenreRessource::Classe, t.Classe(u"6C")), 0,
                              pAjouterExclusive);
       }},
      {"partie non GAEV dans un cours GAEV", Bit(rIncompatibiliteGAEV),
       [LPartie](PrecisionsCours& t, TPrecisionsCoursComplexe& P, uint32_t) {
         P.ImposerGroupesVariables(true);
         P.PreciserRRessource(t.Relation(TypeGenreRessource::PartieDivision, LPartie), 0,
                              pAjouterExclusive);
       }},
  };
  for (const Cas& k : cas) {
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCours(Cours))
      B->XiRelationCoursRessource()->Supprimer(r);
    for (int32_t i = 0; i < 3; ++i) Relation(TypeGenreRessource::Professeur, ProfUnique());
    const uint32_t rc = Relation(TypeGenreRessource::Classe, LClasse);
    auto P = Precisions();
    P->ImposerGroupesVariables(false);
    const int32_t LTous[] = {0, 1, 2};
    // Sharing the class among all three groups is the state that analyses to 0; each preparer then
    // disturbs it, so the flags found come from its change alone.
    P->PreciserRClasseAPartager(rc, LTous);
    k.Preparer(*this, *P, rc);
    EXPECT_EQ(int(P->AnalyserRepartissabilite()), int(k.Attendu)) << k.Nom;
  }
}

TEST_F(PrecisionsCours, AnalyseNonInitialisee) {
  auto P = Precisions();
  // The course disappears after the object was built. The analysis must notice this and return the
  // single flag for missing data, not results computed from what remains.
  B->XiCours()->Supprimer(Cours);
  EXPECT_EQ(P->AnalyserRepartissabilite(), BitRepartissabilite(rNonInitialise));
}

// The solution texts of the four kinds of resolution.
TEST_F(PrecisionsCours, TextesDesSolutions) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t c1 = Classe(u"6A"), c2 = Classe(u"6B"), c3 = Classe(u"6C"), c4 = Classe(u"6D");
  const uint32_t r1 = Relation(TypeGenreRessource::Classe, c1),
                 r2 = Relation(TypeGenreRessource::Classe, c2),
                 r3 = Relation(TypeGenreRessource::Classe, c3),
                 r4 = Relation(TypeGenreRessource::Classe, c4);
  const uint32_t LGrp = Partition(c1, u"GRP");
  const uint32_t LPartie = Partie(LGrp, u"G1");
  const uint32_t LExistante = Partition(c2, u"LANG");
  auto P = Precisions();
  for (uint32_t r : {r1, r2, r3, r4}) P->PreciserRClasseAPartager(r, 0, true);
  TGroupeDePrecision& G = P->GetGroupeDePrecision(0);
  G.DejaResolueEnPartitionPartage(r1, LPartie);
  // The order of this call and the next fixes the order of FPartiesGenerees: entry 0 belongs to
  // the second class and entry 1 to the third. The expected texts below take their prefixes by
  // these positions. The first class adds no entry, as its part already existed.
  G.ResoudreEnCompletantPartitionExistante(r2, LExistante, 0);
  P->CreerPartitionPartage(r3, rModeRepartitionQuinzaines);
  const std::vector<UString> t = G.StrSolution(false);
  ASSERT_EQ(t.size(), 4u);
  // Single brackets name an existing partition, double brackets one still to be generated, and
  // question marks stand for the class without a solution.
  EXPECT_EQ(t[0], u"6A<GRP>G1");
  EXPECT_EQ(t[1], u"6B<LANG>" + G.FPartiesGenerees[0].PrefixePartie);
  EXPECT_EQ(t[2], u"6C<<FR>>" + G.FPartiesGenerees[1].PrefixePartie);
  EXPECT_EQ(t[3], u"6D<?>?");
  EXPECT_EQ(P->PartitionsAGenerer().at(r3), u"FR");
  // The share is recorded as a negative value, where a class solved by an existing part has a part
  // number to refer to.
  EXPECT_EQ(G.FSolutionPartage.at(r3), -2);
  // Three solved classes are not enough: the fourth has none, so the group as a whole is
  // unresolved.
  EXPECT_FALSE(G.EstResolu());
  // Three resolutions: the texts given must be among them, case ignored.
  const UString LBons[] = {u"6a<grp>g1", t[1], t[2]};
  EXPECT_TRUE(G.VerifierSolution(LBons, {}));
  const UString LMauvais[] = {u"6A<GRP>G2", t[1], t[2]};
  EXPECT_FALSE(G.VerifierSolution(LMauvais, {}));
  // Both texts are correct, but there are two for three resolutions, so a partial list is refused.
  EXPECT_FALSE(G.VerifierSolution(std::span<const UString>(LBons, 2), {}));
}

TEST_F(PrecisionsCours, DedoublementDeuxProfsUneClasse) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  auto P = Precisions();
  // Nothing is stored, so the result is true and the defaults for two teachers and one class
  // apply: each group takes half of it.
  EXPECT_TRUE(P->ChargerPrecisions(false));
  for (int32_t i : {0, 1})
    EXPECT_EQ(P->GetGroupeDePrecision(i).FRClassesADedoubler, std::set<uint32_t>{rc});
  EXPECT_EQ(P->AnalyserRepartissabilite(), 0);
  P->CreerPartitionDedoublement(rc);
  // The halves need distinct codes so that the two generated parts can be told apart: -1 in the
  // first group and -2 in the second.
  EXPECT_EQ(P->GetGroupeDePrecision(0).FPartiesGenerees.at(0).MatiereLiee, -1);
  EXPECT_EQ(P->GetGroupeDePrecision(1).FPartiesGenerees.at(0).MatiereLiee, -2);
  EXPECT_EQ(P->PartitionsAGenerer().at(rc),
            B->ParametresRessources()->GetNomPartitionPredefini(partitionDedoublement));
  EXPECT_TRUE(P->GetGroupeDePrecision(1).EstResolu());
  // Imposed girls and boys: the other partition name and codes.
  P->ResetSolution();
  // The previous solution was cleared first, so entry 0 of each group is again the part made by
  // the next call. The -2 passed here chooses the imposed partition and is unrelated to the -2
  // seen above as a MatiereLiee code.
  P->SetPartitionImposeeDeClasse(P->ClasseDeRelation(rc), -2);
  P->CreerPartitionDedoublement(rc);
  EXPECT_EQ(P->GetGroupeDePrecision(0).FPartiesGenerees.at(0).MatiereLiee, -3);
  EXPECT_EQ(P->GetGroupeDePrecision(1).FPartiesGenerees.at(0).MatiereLiee, -4);
}

TEST_F(PrecisionsCours, SansPrecisionStockeeLesDefautsPuisSuppression) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  Relation(TypeGenreRessource::Classe, Classe(u"6B"));
  auto P = Precisions();
  EXPECT_TRUE(P->ChargerPrecisions(false));
  // Having no stored precisions is normal, so the defaults are applied silently, unlike after
  // damaged ones.
  EXPECT_TRUE(Traces.empty());
  EXPECT_EQ(P->GetGroupeDePrecision(0).FRRessourcesExclusives.size(), 1u);
  // Starts as true so that the false found after saving proves that the call wrote its output
  // argument.
  bool LGAEV = true;
  P->SauvegarderPrecisions(false, LGAEV);
  EXPECT_FALSE(LGAEV);
  ASSERT_GT(NombreStockees(), 0u);
  // An unrelated precision of another course stays.
  const uint32_t LCoursTeste = Cours;
  Cours = NouveauCours();
  const uint32_t LAutre =
      Stocker(Relation(TypeGenreRessource::Professeur, Prof(u"Z")), 0, fpRessourcePrimaire);
  Cours = LCoursTeste;
  Journal.Appels.clear();
  auto Q = Precisions();
  // With true as first argument the call deletes what is stored for the course instead of writing
  // it. The object was never loaded, so the deletion cannot depend on precisions held in memory.
  Q->SauvegarderPrecisions(true, LGAEV);
  EXPECT_EQ(NombreStockees(), 1u);
  EXPECT_TRUE(B->XiSaisiePrecision()->ArticleExiste(LAutre));
  // rfind with position 0 can match nowhere but at the start, so this checks a prefix: the journal
  // holds deletions and no creation or update.
  for (const std::string& a : Journal.Appels) EXPECT_EQ(a.rfind("Supprimer ", 0), 0u) << a;
}

TEST_F(PrecisionsCours, SauverDeuxFoisNEcritRienLaSeconde) {
  const uint32_t m = Matiere(u"ANG", u"Anglais");
  const uint32_t ta = Relation(TypeGenreRessource::Professeur, Prof(u"A"), u"GA");
  Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  const uint32_t rs = Relation(TypeGenreRessource::Salle, Salle(u"S1"));
  auto P = Precisions();
  P->ChargerPrecisions(false);
  P->DefinirMatiereDeRProf(ta, m);
  P->PreciserNomGroupe(0, u"ANG1");
  P->PreciserRProfDeRSalle(rs, ta);
  // The class was halved by both groups under the defaults; sharing it with the second group
  // withdraws it from the halvings, as the reloaded object confirms below.
  P->PreciserRClasseAPartager(rc, 1, true);
  bool LGAEV = false;
  P->SauvegarderPrecisions(false, LGAEV);
  // The subject and the group name are saved on the teacher's relation, not on a stored precision,
  // so they must be read back there.
  EXPECT_EQ(B->XiRelationCoursRessource()->Article(ta).NumeroMatiere, m);
  EXPECT_EQ(B->XiRelationCoursRessource()->Article(ta).NomGroupe, u"ANG1");
  const size_t LStockees = NombreStockees();
  Journal.Appels.clear();
  P->SauvegarderPrecisions(false, LGAEV);
  // Saving must compare with the stored rows and skip equal ones. The call to front in the message
  // is evaluated on failure alone, when the list has an entry.
  EXPECT_TRUE(Journal.Appels.empty()) << Journal.Appels.front();
  EXPECT_EQ(NombreStockees(), LStockees);

  // Loaded again, the same precisions come back, and saving writes nothing.
  auto Q = Precisions();
  // False means that the stored precisions were used. Had the defaults been applied instead, the
  // checks below would find the class halved rather than shared.
  EXPECT_FALSE(Q->ChargerPrecisions(false));
  EXPECT_EQ(Q->RProfParRSalle().at(rs), ta);
  // Shared by the second group, the class left the first group's halvings.
  EXPECT_TRUE(Q->GetGroupeDePrecision(0).FRClassesADedoubler.empty());
  EXPECT_EQ(Q->GetGroupeDePrecision(1).FRClassesAPartager, std::set<uint32_t>{rc});
  EXPECT_EQ(Q->MatiereDuGroupe(0), m);
  Q->SauvegarderPrecisions(false, LGAEV);
  EXPECT_TRUE(Journal.Appels.empty()) << Journal.Appels.front();
  // A precision dropped since is deleted.
  Q->PreciserRProfDeRSalle(rs, 0);
  Q->SauvegarderPrecisions(false, LGAEV);
  // Passing 0 unties the room from its teacher. That change must cost a single deletion, with the
  // other rows left untouched.
  ASSERT_EQ(Journal.Appels.size(), 1u);
  EXPECT_EQ(Journal.Appels[0].rfind("Supprimer ", 0), 0u);
}

// Damaged stored precisions give the defaults, with a trace line.
TEST_F(PrecisionsCours, PrecisionsAbimeesRemplaceesParDefaut) {
  const uint32_t ta = Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  const uint32_t tb = Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  struct Cas {
    const char* Nom;
    std::function<void(PrecisionsCours&)> Abimer;
    const char16_t* Cause;
  };
  // Each row adds one fault to a valid pair of rows. In the second, the first teacher already
  // holds group 0 and is added to groups 1 and 2, making three groups where at most two are
  // allowed. In the third, the second teacher claims group 0, which belongs to the first.
  const std::vector<Cas> cas = {
      {"forme inconnue",
       [rc](PrecisionsCours& t) { t.Stocker(rc, 0, static_cast<TypeFormePrecision>(7)); },
       u"FormatPrecision inconnu pour SaisiePrecision"},
      {"prof dans trois groupes",
       [ta](PrecisionsCours& t) {
         t.Stocker(ta, 1, fpRessourcePrimaire);
         t.Stocker(ta, 2, fpRessourcePrimaire);
       },
       u"Une relation prof apparaît dans plus de 2 groupes de précision"},
      {"primaire d'un autre prof",
       [tb](PrecisionsCours& t) { t.Stocker(tb, 0, fpRessourcePrimaire); },
       u"Erreur lecture saisie précision"},
      {"primaire ni prof ni salle",
       [rc](PrecisionsCours& t) { t.Stocker(rc, 0, fpRessourcePrimaire); },
       u"Saisie précision primaire ni prof ni salle"},
  };
  for (const Cas& k : cas) {
    // Rows stored for the previous case are removed, so its fault cannot be the cause found for
    // this one.
    for (uint32_t r : {ta, tb, rc})
      for (uint32_t n : B->XiSaisiePrecision()->ListerParRelationCoursRessource(r))
        B->XiSaisiePrecision()->Supprimer(n);
    Traces.clear();
    Stocker(ta, 0, fpRessourcePrimaire);
    Stocker(tb, 1, fpRessourcePrimaire);
    k.Abimer(*this);
    auto P = Precisions();
    EXPECT_TRUE(P->ChargerPrecisions(false)) << k.Nom;
    // One line is expected although TraceActive is false: replacing a user's stored precisions is
    // reported regardless of that setting.
    ASSERT_EQ(Traces.size(), 1u) << k.Nom;
    EXPECT_NE(Traces[0].find(k.Cause), UString::npos) << k.Nom;
    EXPECT_NE(Traces[0].find(Nombre(Cours)), UString::npos) << k.Nom;
    // The defaults: the class halved by both groups.
    EXPECT_EQ(P->GetGroupeDePrecision(1).FRClassesADedoubler, std::set<uint32_t>{rc}) << k.Nom;
  }
}

// An unexpected failure while saving reaches the caller; nothing more is
// written after it.
TEST_F(PrecisionsCours, EchecInattenduTransmis) {
  Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  auto P = Precisions();
  P->ChargerPrecisions(false);
  // The failure is armed after loading, so it strikes the creation of the first row during the
  // save. It is not a sign of damaged precisions, hence no fallback to the defaults hides it.
  Journal.Echecs.insert("CreerSurModele");
  bool LGAEV = false;
  EXPECT_THROW(P->SauvegarderPrecisions(false, LGAEV), std::runtime_error);
  EXPECT_EQ(NombreStockees(), 0u);
}

TEST_F(PrecisionsCours, IndiceStockeHorsDesGroupesIgnore) {
  const uint32_t ta = Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  const uint32_t tb = Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  Stocker(ta, 0, fpRessourcePrimaire);
  Stocker(tb, 1, fpRessourcePrimaire);
  // The two groups are numbered 0 and 1, so 7 and -3 lie beyond both ends. Such rows are skipped
  // without being treated as damage: there is no trace and no fallback, and the class simply
  // remains unassigned.
  Stocker(rc, 7, fpRessourceExclusive);
  Stocker(rc, -3, fpRessourceExclusive);
  auto P = Precisions();
  EXPECT_FALSE(P->ChargerPrecisions(false));
  EXPECT_TRUE(Traces.empty());
  EXPECT_TRUE(P->RRessourcesFantomes().count(rc));
}

TEST_F(PrecisionsCours, LigneDAnalyseSiLaTraceEstActive) {
  const uint32_t ta = Relation(TypeGenreRessource::Professeur, Prof(u"A"));
  const uint32_t tb = Relation(TypeGenreRessource::Professeur, Prof(u"B"));
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  Stocker(ta, 0, fpRessourcePrimaire);
  Stocker(tb, 1, fpRessourcePrimaire);
  // The class is stored as exclusive to both groups. This is incoherent but readable, so loading
  // keeps it and returns false; the contradiction is left for the analysis to report. As the class
  // is not shared as well, one flag is expected.
  Stocker(rc, 0, fpRessourceExclusive);
  Stocker(rc, 1, fpRessourceExclusive);
  for (bool LActive : {false, true}) {
    TraceActive = LActive;
    Traces.clear();
    auto P = Precisions();
    EXPECT_FALSE(P->ChargerPrecisions(false));
    if (!LActive) {
      EXPECT_TRUE(Traces.empty());
      continue;
    }
    ASSERT_EQ(Traces.size(), 1u);
    // The space before the closing bracket comes from the flag text, whose names end with a space.
    EXPECT_EQ(Traces[0],
              Format(u"Précisions chargées pour cours %u incohérentes (rRessourcePlusieursProfs )",
                     {Cours}));
  }
}

TEST_F(PrecisionsCours, TraceDesGroupes) {
  const uint32_t LProf = Prof(u"Martin");
  Relation(TypeGenreRessource::Professeur, LProf, u"GA");
  const uint32_t rc = Relation(TypeGenreRessource::Classe, Classe(u"6A"));
  auto P = Precisions();
  // Reduces the course to one group, so the trace has a single group heading, numbered 0.
  P->AdapterPourMode(rModeRepartitionStd);
  P->PreciserRClasseAPartager(rc, 0, true);
  P->CreerPartitionPartage(rc, rModeRepartitionStd);
  const std::vector<UString> l = P->Tracer(u"Titre", true);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], u"Titre");
  // The teacher's name is masked after its first letter, while the record number in brackets still
  // identifies the teacher.
  EXPECT_EQ(l[1], Format(u"    #0  prof M*** [%u] mat Français [%u] code FR nomgroupe GA",
                         {LProf, CoursMatiere}));
  EXPECT_EQ(l[2], u"        partage " + P->GetGroupeDePrecision(0).StrSolution(false)[0] + u", ");
  EXPECT_EQ(l[3], u"        aucune classe à dédoubler");
  EXPECT_EQ(l[4], u"    Partitions créées (Prefixes) : 6A<FR>, ");
  // The lines returned by Tracer were also sent to the collecting function, in the same order and
  // with nothing added, even though TraceActive is false.
  EXPECT_EQ(Traces, l);
}

}  // namespace essai_precisions_cours_complexe
}  // namespace tessaron
