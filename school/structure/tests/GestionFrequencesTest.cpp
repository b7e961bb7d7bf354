// The week frequencies service over a small school, with recording doubles
// of the availabilities, year parameters, cancellations and substitutes:
// the steps of a replacement in their order, the same sets again, a wrong
// count of sets, the sets recomputed after a week becomes a holiday, and a
// failure that leaves the year's sets as they were.
#include <gtest/gtest.h>

#include "essais/RefusEssai.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/structure/ImplServiceSco_GestionFrequences.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace gestion_frequences_test {

using essai_structure::InscrireDouble;
using essai_structure::TDouble;
using enum TypeFrequencePlace;

std::string Texte(const TypeDomaine& d) {
  return VersUtf8(d.ToString());
}

class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>& a, const std::vector<TypeDomaine>& n) override {
    J->Noter("Indisponibilites " + std::to_string(a.size()) + std::to_string(n.size()));
  }
};

// Writes the set into the year's parameters, as the service will; reports
// the number of unplaced courses it is told.
class TAnneeEssai : public TDouble, public TNonApplicable_IServiceParametresAnnee {
 public:
  TS_CLASSE(TAnneeEssai, TDouble)
  TS_INTERFACES(IServiceParametresAnnee)
  using TDouble::TDouble;
  void ModifierDomainesFrequences(const TypeFrequencePlace& f, const TypeDomaine& d,
                                  bool c) override {
    J->Noter("ModifierDomainesFrequences " + std::to_string(int(f)) + " " + Texte(d) + " " +
             std::to_string(c));
    B->ParametresAnnee()->SetDomaineFrequence(int32_t(f), d);
  }
  int32_t VerifierCoursSurChangementFrequences(const std::vector<TypeDomaine>&,
                                               const std::vector<TypeDomaine>&, bool s) override {
    J->Noter("VerifierCours " + std::to_string(s));
    return Deposes;
  }
  inline static int32_t Deposes = 0;
};

class TAnnulationsEssai : public TDouble, public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAnnulationsEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceRessource)
  using TDouble::TDouble;
  void CreerLesAnnulationsCoursManquantesDues() override { J->Noter("AnnulationsDues"); }
};

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void FairePlaceTousSubstituts(const TypeDomaine& d) override {
    J->Noter("FairePlace " + Texte(d));
  }
};

class Frequences : public ::testing::Test {
 protected:
  Frequences() {
    InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceParametresAnnee, TAnneeEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceAbsenceRessource, TAnnulationsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    Nouveau<TServiceGestionFrequences>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceGestionFrequences>();
    TypeDomainesFrequences d;
    TParametresAnnee::AlternerSemaines(Semaines(9, 52), d);  // weeks 1..8: A, B, A, ...
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) Annee()->SetDomaineFrequence(int32_t(f), d[f]);
    TAnneeEssai::Deposes = 0;
  }
  ~Frequences() override { S = nullptr; }
  TParametresAnnee* Annee() { return E.Base->ParametresAnnee(); }
  static TypeDomaine Semaines(int32_t ADe, int32_t AA) {
    TypeDomaine d;
    d.AjouterIntervalle(ADe, AA);
    return d;
  }
  std::vector<TypeDomaine> Actuels() {
    return {Annee()->GetDomaineFrequence(H), Annee()->GetDomaineFrequence(QZ1),
            Annee()->GetDomaineFrequence(QZ2)};
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceGestionFrequences> S;
};

// Only the sets that change are written, in the order H, QZ1, QZ2; the
// substitutes make room over the weeks each frequency gained.
TEST_F(Frequences, LesEtapesDUnRemplacement) {
  std::vector<TypeDomaine> n = Actuels();
  n[1].AjouterSemaine(2);  // week 2 becomes A
  n[2].EnleverSemaine(2);
  TAnneeEssai::Deposes = 2;
  bool LDeposes = false;
  S->AffecterDomainesFrequences(n, true, LDeposes);
  EXPECT_TRUE(LDeposes);
  const std::vector<std::string> LAttendus{"Indisponibilites 33",
                                           "ModifierDomainesFrequences 1 " + Texte(n[1]) + " 1",
                                           "ModifierDomainesFrequences 2 " + Texte(n[2]) + " 1",
                                           "VerifierCours 1",
                                           "AnnulationsDues",
                                           "FairePlace [2]"};
  EXPECT_EQ(E.Journal.Appels, LAttendus);
  EXPECT_EQ(Actuels(), n);
}

// The same sets again: no parameter written, every other step still runs.
TEST_F(Frequences, LesMemesDomainesNeChangentAucunParametre) {
  bool LDeposes = true;
  S->AffecterDomainesFrequences(Actuels(), false, LDeposes);
  EXPECT_FALSE(LDeposes);
  const std::vector<std::string> LAttendus{"Indisponibilites 33", "VerifierCours 0",
                                           "AnnulationsDues", "FairePlace []"};
  EXPECT_EQ(E.Journal.Appels, LAttendus);
}

TEST_F(Frequences, TroisDomainesAttendus) {
  bool d = false;
  EXPECT_EQ(essai::MessageLeve([&] { S->AffecterDomainesFrequences({TypeDomaine()}, false, d); }),
            "Trois domaines de fréquences attendus (H, QZ1, QZ2), 1 reçus");
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// Week 3 becomes a holiday: it leaves the three sets, the later weeks keep
// their letters (no repercussion) or swap (with it).
TEST_F(Frequences, UneSemaineDevenueFeriee) {
  struct TCas {
    bool Repercussion;
    const char16_t *A, *B;
  };
  for (const TCas& c :
       {TCas{false, u"[1,5,7]", u"[2,4,6,8]"}, TCas{true, u"[1,4,6,8]", u"[2,5,7]"}}) {
    SCOPED_TRACE(c.Repercussion);
    TypeDomainesFrequences d;
    TParametresAnnee::AlternerSemaines(Semaines(9, 52), d);
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) Annee()->SetDomaineFrequence(int32_t(f), d[f]);
    TypeDomaine LNouvelles = Semaines(9, 52);
    LNouvelles.AjouterSemaine(3);
    bool LDeposes = false;
    S->MajDomainesFrequencesApresModifSemainesFeriees(Semaines(9, 52), LNouvelles, c.Repercussion,
                                                      false, LDeposes);
    EXPECT_EQ(Annee()->GetDomaineFrequence(H).ToString(), u"[1..2,4..8]");
    EXPECT_EQ(Annee()->GetDomaineFrequence(QZ1).ToString(), c.A);
    EXPECT_EQ(Annee()->GetDomaineFrequence(QZ2).ToString(), c.B);
  }
}

// A step that fails after the sets were written: they are as before.
TEST_F(Frequences, UnEchecLaisseLesDomaines) {
  const std::vector<TypeDomaine> LAvant = Actuels();
  std::vector<TypeDomaine> n = LAvant;
  n[0].EnleverSemaine(1);
  n[1].EnleverSemaine(1);
  E.Journal.Echecs = {"AnnulationsDues"};
  bool d = false;
  EXPECT_ANY_THROW(S->AffecterDomainesFrequences(n, false, d));
  EXPECT_EQ(Actuels(), LAvant);
}

}  // namespace gestion_frequences_test
}  // namespace tessaron
