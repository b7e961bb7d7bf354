// The pupils' verifier over the small school of PersonnesEssai.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/PersonnesEssai.h"

namespace tessaron::essai_personnes {
namespace {

// Runs the pupils' verifier over pupils built with known faults, then checks the report text, the
// records left in the base and the service calls noted in the journal. Setup writes through the
// tables; Passe then runs the verifier, correcting unless its last argument is false, while Seule
// runs one named rule and PasseReferences is used for broken references. Table-driven tests share
// one base across their cases, so a case deletes what it made before the next one starts. A
// service double has to be substituted before the pass that is to meet it.
constexpr const char16_t* KVerificateurEleve = u"TVerificateurEleve";

using VerificationEleves = TPersonnesEssai;

// The pupil's class memberships as (class index, first day, last day),
// sorted.
using TMembreVu = std::tuple<int, std::string, std::string>;

// Overlapping class memberships split by the priority order: the shorter
// keeps its days, the longer loses them (cut in two when they are in its
// middle), a membership covered by shorter ones goes, one outside the year
// goes first.
TEST_F(VerificationEleves, ChevauchementsDecoupesParLaPriorite) {
  // Classe is an index into Classes, not a record number: it becomes the class's number on
  // creation and is turned back into an index when the result is read.
  struct TMembreCas {
    int Classe;
    double Debut, Fin;
  };
  struct TCas {
    const char* Nom;
    std::vector<TMembreCas> Membres;
    std::vector<TMembreVu> Apres;
  };
  // First case: class 0 has 111 days and class 1 has 198, so class 0 keeps the overlap and class 1
  // starts on 21/12. Cut case: December splits the long membership, and the January part is
  // expected first because dates sort as text, "01/01/2026" before "01/09/2025". Covered case:
  // class 2 has 11 days against 10 and 10, and loses 5-10 to one, 11-15 to the other. Last case:
  // if the August membership were not removed first, its 123 days would beat 198 and class 1 would
  // start on 21/12.
  const TCas LCas[] = {
      {"1/9-20/12 et 15/12-30/6",
       {{0, J(9, 1), J(12, 20)}, {1, J(12, 15), J(6, 30)}},
       {{0, "01/09/2025", "20/12/2025"}, {1, "21/12/2025", "30/06/2026"}}},
      {"les mêmes, créées dans l'autre ordre",
       {{1, J(12, 15), J(6, 30)}, {0, J(9, 1), J(12, 20)}},
       {{0, "01/09/2025", "20/12/2025"}, {1, "21/12/2025", "30/06/2026"}}},
      {"se touchant un jour",
       {{0, J(9, 1), J(12, 15)}, {1, J(12, 15), J(6, 30)}},
       {{0, "01/09/2025", "15/12/2025"}, {1, "16/12/2025", "30/06/2026"}}},
      {"coupée au milieu: modifiée et créée",
       {{0, J(9, 1), J(6, 30)}, {1, J(12, 1), J(12, 31)}},
       {{0, "01/01/2026", "30/06/2026"},
        {0, "01/09/2025", "30/11/2025"},
        {1, "01/12/2025", "31/12/2025"}}},
      {"couverte par deux plus courtes",
       {{0, J(9, 1), J(9, 10)}, {1, J(9, 11), J(9, 20)}, {2, J(9, 5), J(9, 15)}},
       {{0, "01/09/2025", "10/09/2025"}, {1, "11/09/2025", "20/09/2025"}}},
      {"hors de l'année: détruite",
       {{0, EncoderDate(2025, 8, 20), J(12, 20)}, {1, J(12, 15), J(6, 30)}},
       {{1, "15/12/2025", "30/06/2026"}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t e = Eleve(U(c.Nom), u"X");
    for (const TMembreCas& m : c.Membres) Membre(e, Classes[m.Classe], m.Debut, m.Fin);
    const UString t = Passe(KVerificateurEleve);
    // The fault has to be in the report even though the same pass corrects it.
    EXPECT_TRUE(Contient(t, u"est dans plusieurs classes à la même date : ")) << VersUtf8(t);
    std::vector<TMembreVu> LVus;
    TXiRelationRessourceEleve* r = B()->XiRelationRessourceEleve();
    for (uint32_t k : r->ListerRelationsDEleveParGenre(TypeGenreRessource::Classe, e)) {
      const TypeRelationRessourceEleve m = r->Article(k);
      // A class number absent from Classes gives Classes.size(), an index no expected row uses, so
      // a membership moved to a foreign class fails the comparison.
      const int i =
          int(std::find(Classes.begin(), Classes.end(), m.NumeroRessource) - Classes.begin());
      LVus.emplace_back(i, D(m.DateDebut), D(m.DateFin));
      r->DoSupprimer(k);
    }
    // The cut case creates a record, so record order need not follow the dates; sorting makes the
    // comparison independent of which half was modified and which was created.
    std::sort(LVus.begin(), LVus.end());
    EXPECT_EQ(LVus, c.Apres);
    B()->XiEleve()->DoSupprimer(e);
  }
}

// The report names each membership with its dates and class.
TEST_F(VerificationEleves, ChevauchementNommeSesRelations) {
  const uint32_t e = Eleve(u"Durand", u"Léa");
  const uint32_t a = Membre(e, Classes[0], J(9, 1), J(12, 20));
  const uint32_t b = Membre(e, Classes[1], J(12, 15), J(6, 30));
  // Without correction the memberships keep their overlapping dates, and those are the dates the
  // report must quote.
  const UString t = Passe(KVerificateurEleve, false);
  // The match is on one continuous string, so the order of the two relations, the doubled space
  // after the colon and the spaces around each line break all count. Classes 0 and 1 appear under
  // their names, 6A and 5A.
  EXPECT_TRUE(Contient(t,
                       u"L'élève Durand Léa est dans plusieurs classes à la même date :  \r\n "
                       u"Relation " +
                           U(std::to_string(a)) +
                           u" : 01/09/2025 - 20/12/2025 : 6A \r\n "
                           u"Relation " +
                           U(std::to_string(b)) + u" : 15/12/2025 - 30/06/2026 : 5A"))
      << VersUtf8(t);
}

// The patchers' run: the memberships shorter than a day go when a longer
// one stays; nothing when all or none are.
TEST_F(VerificationEleves, PatchRetireLesRelationsDeMoinsDUnJour) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<double, double>> Membres;
    const char16_t* Texte;
    size_t Restants;
  };
  // Length is last day minus first: 3/10 to 3/10 gives 0 and 3/10 to 3/10 plus 0.5 gives half a
  // day, both under one, while 3/10 to 9/10 gives 6. When all are short nothing is removed, so the
  // pupil keeps both memberships.
  const TCas LCas[] = {
      {"une d'un jour dans l'année",
       {{J(9, 1), J(6, 30)}, {J(10, 3), J(10, 3)}},
       u"Suppression de 1 relations.",
       1},
      {"toutes d'un jour",
       {{J(10, 3), J(10, 3)}, {J(10, 3), J(10, 3) + 0.5}},
       u"Toutes les relations peuvent être supprimées.",
       2},
      {"aucune",
       {{J(9, 1), J(6, 30)}, {J(10, 3), J(10, 9)}},
       u"Aucune relation ne peut être supprimée.",
       2},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t e = Eleve(U(c.Nom), u"X");
    int i = 0;
    // The memberships of a case go into successive classes, so no two share a class.
    for (const auto& [d, f] : c.Membres) Membre(e, Classes[i++], d, f);
    // One rule is run by name. The whole verifier would also split overlaps: in the third case
    // 3/10 to 9/10 would cut the year in two and leave three memberships where two are expected.
    const UString t =
        Seule(KVerificateurEleve, u"VerifierPresenceJournaliereEleveDansPlusieursClasses");
    EXPECT_TRUE(Contient(t, c.Texte)) << VersUtf8(t);
    TXiRelationRessourceEleve* r = B()->XiRelationRessourceEleve();
    const std::vector<uint32_t> LRestants =
        r->ListerRelationsDEleveParGenre(TypeGenreRessource::Classe, e);
    EXPECT_EQ(LRestants.size(), c.Restants);
    // Survivors go before their pupil, so the next case starts without them.
    for (uint32_t k : LRestants) r->DoSupprimer(k);
    B()->XiEleve()->DoSupprimer(e);
  }
}

// A service that accepts the renaming but keeps the blanks: the fault
// stays, and the second attempt deletes the pupil.
class TElevesSourdsEssai : public TElevesEssai {
 public:
  TS_CLASSE(TElevesSourdsEssai, TElevesEssai)
  using TElevesEssai::TElevesEssai;
  // Notes the names it was asked to set but writes nothing to the base, so the next check reads
  // the same blanks again.
  void ModifierSurModele(uint32_t n, TypeEleve& e, bool, bool, bool, bool, bool) override {
    J->Noter("Eleve.ModifierSurModele " + N(n) + " " + VersUtf8(e.Nom) + "|" + VersUtf8(e.Prenom));
  }
};

// "Dupont " trimmed, or suffixed with the first free "_<n>" on both names.
TEST_F(VerificationEleves, NomAvecEspacesRogneOuSuffixe) {
  // Jumeaux holds the pupils already bearing the trimmed name; Apres is the "name|first name" pair
  // expected in the journal entry.
  struct TCas {
    const char* Nom;
    std::vector<std::pair<const char16_t*, const char16_t*>> Jumeaux;
    const char16_t* Faute;
    const char* Apres;
  };
  // The suffix is added to both names and counts up until the pair is free: with Dupont Jean taken
  // it is _1, and with Dupont_1 Jean_1 taken as well it is _2.
  const TCas LCas[] = {
      {"libre", {}, u"contient des espaces", "Dupont|Jean"},
      {"jumeau", {{u"Dupont", u"Jean"}}, u"existe déjà sans espace", "Dupont_1|Jean_1"},
      {"deux jumeaux",
       {{u"Dupont", u"Jean"}, {u"Dupont_1", u"Jean_1"}},
       u"existe déjà sans espace",
       "Dupont_2|Jean_2"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> LCrees;
    // The twins must exist before the pass, as the choice between trimming and suffixing depends
    // on them.
    for (const auto& [n, p] : c.Jumeaux) LCrees.push_back(Eleve(n, p));
    // The blank is at the end of one name and at the start of the other, so both ends have to be
    // trimmed.
    const uint32_t e = Eleve(u"Dupont ", u" Jean");
    LCrees.push_back(e);
    // The journal accumulates over the loop; without this the previous case's renaming would be
    // counted here.
    Journal.Appels.clear();
    const UString t = Passe(KVerificateurEleve);
    EXPECT_TRUE(Contient(t, c.Faute)) << VersUtf8(t);
    // Comparing the whole list also proves that one renaming was enough: a second attempt would
    // add an entry.
    EXPECT_EQ(Journal.De("Eleve."), std::vector<std::string>{"Eleve.ModifierSurModele " +
                                                             std::to_string(e) + " " + c.Apres});
    // Twins are deleted too, since a leftover pupil would occupy a name in the next case.
    for (uint32_t k : LCrees) B()->XiEleve()->DoSupprimer(k);
  }
}

// One pass holds both attempts: the first reports the renaming, finds the name unchanged on the
// recheck, and the second reports the deletion. The renaming double does not delete, so the
// pupil's disappearance comes from that second step.
TEST_F(VerificationEleves, NomToujoursFautifSupprimeALaSecondeTentative) {
  Substituer<IServiceEleve, TElevesSourdsEssai>();
  const uint32_t e = Eleve(u"Dupont ", u"Jean");
  const UString t = Passe(KVerificateurEleve);
  EXPECT_TRUE(Contient(t, u"Correction nom et prénom de l'élève numéro " + U(std::to_string(e))));
  EXPECT_TRUE(Contient(t, u"Suppression de l'élève numéro " + U(std::to_string(e))));
  EXPECT_FALSE(B()->XiEleve()->ArticleExiste(e));
}

// The exit date against the last class, and the events after it.
TEST_F(VerificationEleves, DateDeSortieReportee) {
  const uint32_t e = Eleve(u"Sortant", u"X", J(9, 1), J(3, 31));
  // The membership runs to 04/07/2026, past the exit on 31/03/2026, which creates the first of the
  // two faults.
  const uint32_t m = Membre(e, Classes[2], J(9, 1), J(7, 4));
  // The absence of 10 and 11 April lies wholly after the exit, hence the counts of 1 absence and 0
  // late arrivals in the report.
  TypeAbsenceInternat a;
  B()->XiAbsenceInternat()->ValeursParDefaut(a);
  a.NumeroEleve = e;
  a.DateDebut = J(4, 10);
  a.DateFin = J(4, 11);
  const uint32_t LAbsence = Refs.Creer(B()->XiAbsenceInternat(), a);
  const UString t = Passe(KVerificateurEleve);
  // Two faults, each followed by the line of its correction. Both are worked out from the same
  // exit date, 31/03/2026.
  for (const char16_t* LTexte :
       {u"La date de sortie de l'établissement de l'élève Sortant X (31/03/2026) est différente "
        u"de celle de sortie de la dernière classe de l'élève (04/07/2026).",
        u"date de sortie de classe corrigée pour l'élève Sortant X",
        u"L'élève Sortant X a des absences (1) et retards (0) postérieurs à sa date de sortie de "
        u"l'établissement (31/03/2026).",
        u"Les absences et retards postérieurs à la date de sortie (31/03/2026) de l'élève "
        u"Sortant X ont été supprimés/clôturés"})
    EXPECT_TRUE(Contient(t, LTexte)) << VersUtf8(LTexte) << "\n" << VersUtf8(t);
  // The exit date wins: the membership is shortened to it, and the exit is not moved to July.
  EXPECT_EQ(D(LireMembre(m).DateFin), "31/03/2026");
  EXPECT_FALSE(B()->XiAbsenceInternat()->ArticleExiste(LAbsence));
  // The service is called twice with the same date and different trailing flags, 10 and then 01.
  // The comparison fixes the order as well as the number of calls.
  EXPECT_EQ(Journal.De("Eleve.ModifierDateSortie"),
            (std::vector<std::string>{
                "Eleve.ModifierDateSortie " + std::to_string(e) + " 31/03/2026 10",
                "Eleve.ModifierDateSortie " + std::to_string(e) + " 31/03/2026 01"}));
}

// A lasting refusal ends at the framework's cap, with its line.
TEST_F(VerificationEleves, SortieRefuseeFinitAuPlafond) {
  const uint32_t e = Eleve(u"Refuse", u"X", J(9, 1), J(3, 31));
  Membre(e, Classes[2], J(9, 1), J(7, 4));
  // The key is the full text of the journal entry, with number, date and flags. If one part
  // differed from the actual call, nothing would be refused and the cap would not be reached.
  Journal.Echecs.insert("Eleve.ModifierDateSortie " + std::to_string(e) + " 31/03/2026 10");
  const UString t = Passe(KVerificateurEleve);
  EXPECT_TRUE(Contient(t, u"refusé par le double"));
  // Unlike a faulty name, this fault does not lead to deletion at the second attempt: the
  // correction is retried until the cap of 100 stops it.
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT (100)")) << VersUtf8(t);
}

// A national class name no division has is emptied.
TEST_F(VerificationEleves, DivisionNationaleInconnueVidee) {
  TypeDivisionGEP g;
  B()->XiDivisionGEP()->ValeursParDefaut(g);
  // 3B is the national division created here, so of the two names given below 3Z is the unknown
  // one.
  g.Nom = u"3B";
  Refs.Creer(B()->XiDivisionGEP(), g);
  const uint32_t LConnue = Eleve(u"Connue", u"X");
  const uint32_t LInconnue = Eleve(u"Inconnue", u"X");
  for (const auto& [n, d] : {std::pair{LConnue, u"3B"}, std::pair{LInconnue, u"3Z"}}) {
    TypeEleve e = B()->XiEleve()->Article(n);
    e.NomDivisionGEP = d;
    // The name is written through the table, which puts the bad value in place without a service
    // call.
    B()->XiEleve()->Modifier(n, e);
  }
  const UString t = Passe(KVerificateurEleve);
  EXPECT_TRUE(
      Contient(t, u"NomDivisionGEP incorrect pour l'élève numéro " + U(std::to_string(LInconnue))));
  // The matching name must survive; otherwise a rule that emptied the field for everyone would
  // pass too.
  EXPECT_EQ(B()->XiEleve()->Article(LConnue).NomDivisionGEP, u"3B");
  EXPECT_EQ(B()->XiEleve()->Article(LInconnue).NomDivisionGEP, u"");
}

// A broken login reference gets a fresh login through the pupils'
// service; its name and password are in no report.
TEST_F(VerificationEleves, LoginCasseRemplaceSansSecretDansLeRapport) {
  const uint32_t e = Eleves[3];
  TypeEleve r = B()->XiEleve()->Article(e);
  r.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_Eleves);
  r.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_Eleves);
  B()->XiEleve()->Modifier(e, r);
  // The login is deleted after the pupil was saved with it, so the stored number now points to
  // nothing. The other login stays in place.
  B()->XiAuthentifiant()->DoSupprimer(r.NumeroAuthentifiantENT);
  const UString t = PasseReferences(KVerificateurEleve);
  EXPECT_TRUE(Contient(t, u"Modification article effectuée")) << VersUtf8(t);
  // A single call, for the broken kind of login: the intact one must not be renewed.
  EXPECT_EQ(Journal.De("Eleve."),
            std::vector<std::string>{"Eleve.Authentifiant " + std::to_string(e) + " " +
                                     std::to_string(int(GAut_ENT))});
  const uint32_t LFrais = B()->XiEleve()->Article(e).NumeroAuthentifiantENT;
  // An assertion that stops the test, because the next line reads this record.
  ASSERT_TRUE(B()->XiAuthentifiant()->ArticleExiste(LFrais));
  const TypeAuthentifiant a = B()->XiAuthentifiant()->Article(LFrais);
  // The clear login and password are read from the new record itself, so the check holds whatever
  // values were generated.
  EXPECT_FALSE(Contient(t, a.Login.GetEnClair()));
  EXPECT_FALSE(Contient(t, a.MotDePasse.GetEnClair()));
  EXPECT_FALSE(Contient(t, u"secret"));
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroAuthentifiant, r.NumeroAuthentifiant);
}

// A check-only pass over every fault above changes nothing, calls nothing.
TEST_F(VerificationEleves, PasseSansCorrectionNeChangeRien) {
  // This one pupil has a blank in the name, an overlap from 15/12 to 20/12, a last class ending
  // after the exit date and, below, an unknown national division.
  const uint32_t e = Eleve(u"Faute ", u"X", J(9, 1), J(3, 31));
  Membre(e, Classes[0], J(9, 1), J(12, 20));
  Membre(e, Classes[1], J(12, 15), J(7, 4));
  TypeEleve r = B()->XiEleve()->Article(e);
  r.NomDivisionGEP = u"3Z";
  B()->XiEleve()->Modifier(e, r);
  // Taken once the faults are written; taken earlier, the setup itself would show as a change.
  const auto LAvant = Etat();
  const UString t = Passe(KVerificateurEleve, false);
  // An unchanged base proves something only if the faults were seen, so the pass must report all
  // four.
  for (const char16_t* LFaute : {u"contient des espaces", u"NomDivisionGEP incorrect",
                                 u"plusieurs classes", u"date de sortie de l'établissement"})
    EXPECT_TRUE(Contient(t, LFaute)) << VersUtf8(LFaute);
  EXPECT_EQ(Etat(), LAvant);
  // The journal was not cleared before the pass, so the setup must not have called a noted service
  // either.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaron::essai_personnes
