// The service of the precision entries: the Ident kept by a modification,
// the array modifications that count no success, the deletions under each
// option, one of them undone whole in its transaction.
#include <gtest/gtest.h>

#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_SaisiePrecision.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_service_saisie_precision {

class ServiceSaisiePrecision : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  ServiceSaisiePrecision() {
    Service = Nouveau<TServiceSaisiePrecision>(&Proxies, nullptr, &*Base);
    // The rows an entry names: a relation of a course, and the reserved
    // subject, alternation and weighting its defaults take.
    const uint32_t c = Cours(TypeStatutCours::EnseignementNormal);
    // The subject, alternation and weighting already carried by the course row are declared as the
    // reserved ones, so they are known to exist. The course must therefore be created before these
    // settings, and the settings before the first entry.
    const TypeCours k = Base->XiCours()->Article(c);
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, k.NumeroAlternance);
    Base->XiPonderation()->SetNumeroPonderationParDefaut(k.NumeroPonderation);
    Base->XiMatiere()->SetNumeroMatiereVide(k.NumeroMatiere);
    TypeClasse x;
    Base->XiClasse()->ValeursParDefaut(x);
    x.Nom = u"6A";
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = c;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = Refs.Creer(Base->XiClasse(), x);
    FRelation = Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  // Entries made here share one relation and differ by AIndice. The number comes back through n,
  // written by the service.
  uint32_t Saisie(int32_t AIndice) {
    TypeSaisiePrecision s;
    Base->XiSaisiePrecision()->ValeursParDefaut(s);
    s.IndiceGroupePrecision = AIndice;
    s.NumeroRelationCoursRessource = FRelation;
    uint32_t n = 0;
    Service->CreerSurModele(s, n);
    return n;
  }
  TXiSaisiePrecision* Table() { return Base->XiSaisiePrecision(); }
  TReferencesRequisesEssai Refs;
  uint32_t FRelation = 0;
  // A member of the derived fixture, so its reference is released before the Base and Proxies the
  // service was built on.
  IPtr<TServiceSaisiePrecision> Service;
};

TEST_F(ServiceSaisiePrecision, ModifierSurModeleGardeLIdent) {
  const uint32_t n = Saisie(0);
  const uint32_t LIdent = Table()->Article(n).Ident;
  TypeSaisiePrecision s = Table()->Article(n);
  // Adding 100 makes sure the Ident asked for differs from the stored one. It must be ignored
  // while the name in the same record is written.
  s.Ident = LIdent + 100;
  s.NomGroupePrecise = u"G1";
  Service->ModifierSurModele(n, s);
  EXPECT_EQ(Table()->Article(n).Ident, LIdent);
  EXPECT_EQ(Table()->Article(n).NomGroupePrecise, u"G1");
  EXPECT_THROW(Service->ModifierSurModele(n + 50, s), EExceptionArticleInexistant);
}

TEST_F(ServiceSaisiePrecision, ModificationsEnTableauSansCompteDeSucces) {
  // Elements of a braced list are evaluated in order, so l holds the entries of index 0, 1 and 2
  // in that order.
  const std::vector<uint32_t> l = {Saisie(0), Saisie(1), Saisie(2)};
  IPtr<IResultat> r = Service->ModifierMatiereTableau(l, Base->XiMatiere()->NumeroMatiereVide(),
                                                      OOT_ContinuerSiErreurRetourSucces);
  IPtr<IResultatOperationTableau> t = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  // Zero successes does not mean failure here: three entries were given and no error is counted. A
  // caller has to judge a modification by its errors.
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_EQ(t->GetNbErreurs(), 0);
  // An absent entry among them is a failure; the others are changed,
  // and still no success is counted.
  const std::vector<uint32_t> m = {l[0], l[2] + 50, l[1]};
  // The absent number stands between two present ones, and the call must report it as one error
  // without raising.
  t = As<IResultatOperationTableau>(Service->ModifierPonderationTableau(
      m, Base->XiPonderation()->NumeroPonderationParDefaut(), OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbErreurs(), 1);
  EXPECT_EQ(t->GetNbSucces(), 0);
}

TEST_F(ServiceSaisiePrecision, SupprimerToutesSelonLOption) {
  // Without the RetourSucces form nothing is returned when there is no failure. With it a result
  // object comes back even for an empty table, counting 0 and 0.
  EXPECT_FALSE(Service->SupprimerToutes(OOT_ContinuerSiErreur));
  IPtr<IResultatOperationTableau> t =
      As<IResultatOperationTableau>(Service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_EQ(t->GetNbErreurs(), 0);
  Saisie(0);
  Saisie(1);
  t = As<IResultatOperationTableau>(Service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces));
  // Deletions do count their successes, unlike the modifications above.
  EXPECT_EQ(t->GetNbSucces(), 2);
  EXPECT_EQ(Table()->NbArticles(), 0);
}

TEST_F(ServiceSaisiePrecision, SupprimerTableauAnnuleToutSurErreur) {
  const uint32_t a = Saisie(0), b = Saisie(1);
  // The absent number comes after a, so a's deletion precedes the error and finding a again shows
  // that it was undone.
  const std::vector<uint32_t> l = {a, b + 50, b};
  EXPECT_ANY_THROW(Service->SupprimerTableau(l, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Table()->ArticleExiste(a));
  EXPECT_TRUE(Table()->ArticleExiste(b));
  // Continuing, the failure is reported and the others go.
  IPtr<IResultatOperationTableau> t = As<IResultatOperationTableau>(
      Service->SupprimerTableau(l, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 2);
  EXPECT_EQ(t->GetNbErreurs(), 1);
  EXPECT_EQ(Table()->NbArticles(), 0);
}

}  // namespace essai_service_saisie_precision
}  // namespace tessaron
