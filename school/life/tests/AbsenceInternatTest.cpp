// The boarding absences' night-by-night entry on the absences' school: the
// same motive again cuts the night out, a night between two absences of
// the motive joins them with their follow-ups, and the refused dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_LettreType.h"

namespace tessaron::essai_absences {
namespace {

class AbsencesInternat : public ::testing::Test {
 protected:
  IPtr<IServiceAbsenceInternat> S() { return K.E.Service<IServiceAbsenceInternat>(); }
  TDateTime Jour(int j) {
    return TDateTime(K.B()->ParametresAnnee()->GetPremiereDate().Valeur + j);
  }
  void Nuit(int j, uint32_t m) {
    S()->AjouterModifierOuSupprimerPourEleveALaDate(Eleve, Jour(j), m);
  }
  // The pupil's absences as "first-last:motive", days of the year.
  std::vector<std::string> Nuits() {
    std::vector<std::string> r;
    const double d0 = K.B()->ParametresAnnee()->GetPremiereDate().Valeur;
    for (uint32_t n : K.B()->XiAbsenceInternat()->ListerParEleve(Eleve)) {
      const TypeAbsenceInternat& a = K.B()->XiAbsenceInternat()->Article(n);
      r.push_back(std::to_string(int(a.DateDebut.Valeur - d0)) + "-" +
                  std::to_string(int(a.DateFin.Valeur - d0)) + ":" + K.NomMotif(a.NumeroMotif));
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  TEcoleAbsences K;
  uint32_t Eleve = K.Eleves[0];
};

TEST_F(AbsencesInternat, NuitParNuit) {
  for (int j : {21, 22, 23}) Nuit(j, K.Malade);
  EXPECT_EQ(Nuits(), std::vector<std::string>{"21-23:M"}) << "adjacent nights merge";
  Nuit(22, K.Malade);
  EXPECT_EQ(Nuits(), (std::vector<std::string>{"21-21:M", "23-23:M"}));
  Nuit(22, K.Famille);
  EXPECT_EQ(Nuits(), (std::vector<std::string>{"21-21:M", "22-22:F", "23-23:M"}));
  // Friday and Monday are adjacent school nights.
  Nuit(25, K.Famille);
  Nuit(28, K.Famille);
  EXPECT_EQ(Nuits(), (std::vector<std::string>{"21-21:M", "22-22:F", "23-23:M", "25-28:F"}));
}

// The bridging night joins both absences; the absorbed one's follow-ups
// move over.
TEST_F(AbsencesInternat, NuitQuiRelie) {
  Nuit(21, K.Malade);
  Nuit(23, K.Malade);
  const uint32_t LApres = K.B()->XiAbsenceInternat()->ListerParEleve(Eleve).back();
  TypeLettreType l;
  K.B()->XiLettreType()->ValeursParDefaut(l);
  l.Libelle = u"Courrier";
  TypeSuiviAbsenceRetard s;
  K.B()->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.GenreAbsenceRetard = GAR_AbsenceInternat;
  s.NumeroElement = LApres;
  s.NumeroLettreType = K.E.Refs.Creer(K.B()->XiLettreType(), l);
  K.B()->XiSuiviAbsenceRetard()->CreerArticle(s);
  Nuit(22, K.Malade);
  ASSERT_EQ(Nuits(), std::vector<std::string>{"21-23:M"});
  const uint32_t LReste = K.B()->XiAbsenceInternat()->ListerParEleve(Eleve).front();
  size_t LAvecLettre = 0;
  for (uint32_t n : K.B()->XiSuiviAbsenceRetard()->ListerParElement(LReste, GAR_AbsenceInternat))
    LAvecLettre += K.B()->XiSuiviAbsenceRetard()->Article(n).NumeroLettreType != 0;
  EXPECT_EQ(LAvecLettre, 1u);
}

TEST_F(AbsencesInternat, DatesRefusees) {
  uint32_t n = 0;
  EXPECT_THROW(S()->Creer(Eleve, Jour(23), Jour(21), K.Malade, n), EArgumentInvalide);
  S()->Creer(Eleve, Jour(21), Jour(23), K.Malade, n);
  EXPECT_THROW(S()->ModifierDateDebut(n, Jour(24)), EArgumentInvalide);
  EXPECT_THROW(S()->ModifierDateFin(n, Jour(20)), EArgumentInvalide);
  EXPECT_EQ(Nuits(), std::vector<std::string>{"21-23:M"});
}

// A run of nights that falls on days without school goes.
TEST_F(AbsencesInternat, ConversionSansNuitDEcole) {
  uint32_t n = 0;
  S()->Creer(Eleve, Jour(26), Jour(27), K.Malade, n);   // Saturday and Sunday
  S()->Creer(Eleve, Jour(27), Jour(29), K.Famille, n);  // Sunday to Tuesday
  S()->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_EQ(Nuits(), std::vector<std::string>{"28-29:F"});
}

}  // namespace
}  // namespace tessaron::essai_absences
