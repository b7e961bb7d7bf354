// The reader of previous years' stored bases on real school base files: the
// dates of the school year, an older base written again at the running
// version (and not again), bytes that are no base refused with nothing left
// in the list of open bases; and the previous years' manager converting an
// older ".bap" through it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"
#include "school/model/settings/ParametresAnnee.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/LecteurBaseAnneePrecedente.h"
#include "server/ServicesAdministrationServeur.h"

namespace tessaron {
namespace test_lecteur_base_annee_precedente {
namespace {

class TInformationLbap : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationLbap, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationLbap(TypeVersion AVersion)
      : TObjetInterfacable(true), FVersion(std::move(AVersion)) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return FVersion; }

 private:
  TypeVersion FVersion;
};

class LecteurBaseAnneePrecedente : public essai::BaseAuxiliaireEssai {
 protected:
  // The bytes of a school base file of the year 2013-2014 written by the
  // program of version AVersion.
  std::vector<uint8_t> Base(const TypeVersion& AVersion) {
    FInscriptions.Retirer(IInformationApplication::IID);
    FInscriptions.Ajouter(IInformationApplication::IID, Nouveau<TInformationLbap>(AVersion));
    const UString LChemin = CheminU("annee.kiv");
    {
      auto LInstanciateur = Nouveau<essai::TInstanciateurAuxiliaireEssai>();
      TBaseXi* x = nullptr;
      IPtr<TNetBase> n;
      LInstanciateur->Instancier(0, x, n);
      IPtr<IErreur> e;
      n->CreerNouvelleBase(LChemin, {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
      EXPECT_FALSE(e) << essai::MessagesResultat(e);
      auto* s = dynamic_cast<TBaseXiSco*>(x);
      s->ParametresAnnee()->SetPremiereDate(EncoderDate(2013, 9, 2));
      s->ParametresAnnee()->SetDerniereDate(EncoderDate(2014, 7, 4));
      n->EnregistrerBase({}, e, 0, nullptr);
      EXPECT_FALSE(e) << essai::MessagesResultat(e);
      n->FermerBase();
      n = nullptr;
      x->Detruire();
    }
    FInscriptions.Retirer(IInformationApplication::IID);
    FInscriptions.Ajouter(IInformationApplication::IID,
                          Nouveau<TInformationLbap>(TypeVersion{24, 0, 5, 14}));
    const std::string s = Lire("annee.kiv");
    return {s.begin(), s.end()};
  }

  IPtr<TLecteurBaseAnneePrecedenteSco> Lecteur() {
    return Nouveau<TLecteurBaseAnneePrecedenteSco>(FInstanciateur,
                                                   Nouveau<TInfosAnneeScolaireSco>());
  }

  // Nothing of a reading left: no base in the list of open bases, no
  // folder of this process's readings in the private temporary folder
  // (other processes of the user, other test runs, share that folder).
  void ListeRendue() {
    EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
    EXPECT_EQ(GetRangBaseCourante(), 0);
    EXPECT_EQ(DossiersLecture(), FDossiersAvant);
  }
  static std::set<std::string> DossiersLecture() {
    const std::string LPrefixe = "bap-" + std::to_string(::getpid()) + "-";
    std::set<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(VersUtf8(RepertoireTemporairePrive())))
      if (e.path().filename().string().rfind(LPrefixe, 0) == 0) r.insert(e.path().string());
    return r;
  }
  std::set<std::string> FDossiersAvant = DossiersLecture();
};

TEST_F(LecteurBaseAnneePrecedente, LesDatesDeLAnneeEtLesOctetsTelsQuels) {
  const std::vector<uint8_t> LBase = Base({24, 0, 5, 14});
  TMemoryStream m(LBase);
  TDateTime d = -1, f = -1;
  Lecteur()->LireBase(m, d, f);
  EXPECT_EQ(d, EncoderDate(2013, 9, 2));
  EXPECT_EQ(f, EncoderDate(2014, 7, 4));
  EXPECT_EQ(m.Octets(), LBase);
  ListeRendue();

  // Without school-year information the dates stay 0.
  Nouveau<TLecteurBaseAnneePrecedenteSco>(FInstanciateur, nullptr)->LireBase(m, d, f);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(f, 0);
}

TEST_F(LecteurBaseAnneePrecedente, UneBaseAncienneEstReecriteUneFois) {
  const std::vector<uint8_t> LAncienne = Base({24, 0, 5, 10});
  TMemoryStream m(LAncienne);
  TDateTime d = 0, f = 0;
  Lecteur()->LireBase(m, d, f);
  EXPECT_EQ(d, EncoderDate(2013, 9, 2));
  const std::vector<uint8_t> LConvertie = m.Octets();
  EXPECT_NE(LConvertie, LAncienne);
  EXPECT_EQ(m.GetPosition(), 0);
  ListeRendue();

  // Read again, the converted base is at the running version: kept as it is.
  Lecteur()->LireBase(m, d, f);
  EXPECT_EQ(m.Octets(), LConvertie);
  EXPECT_EQ(f, EncoderDate(2014, 7, 4));
}

TEST_F(LecteurBaseAnneePrecedente, DesOctetsQuiNeSontPasUneBaseSontRefuses) {
  std::vector<uint8_t> LCoupee = Base({24, 0, 5, 14});
  LCoupee.resize(LCoupee.size() / 2);
  const std::string LTexte = "ceci n'est pas une base";
  for (const std::vector<uint8_t>& o :
       {std::vector<uint8_t>{}, std::vector<uint8_t>(LTexte.begin(), LTexte.end()), LCoupee}) {
    SCOPED_TRACE(o.size());
    TMemoryStream m(o);
    TDateTime d = 7, f = 7;
    EXPECT_ANY_THROW(Lecteur()->LireBase(m, d, f));
    EXPECT_EQ(m.Octets(), o);
    EXPECT_EQ(d, 7);
    ListeRendue();
  }
}

// The manager over real folders: an older ".bap" asked with conversion is
// rewritten with the converted base, its version and digest; the dates of
// a declared base come from its school year.
TEST_F(LecteurBaseAnneePrecedente, LeGestionnaireConvertitParLeLecteur) {
  const UString LDossier = CheminU("annees");
  const std::vector<uint8_t> LAncienne = Base({24, 0, 5, 10});
  UString i;
  {
    TMemoryStream b(LAncienne), a;
    TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(a, b, nullptr);
    auto g = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 0, 4, 2}, nullptr, nullptr,
                                                     nullptr, LDossier);
    g->AjouterBase(u"2013/2014", u"annee.kiv", a.Octets(), false, 0, 0);
    i = g->GetListeBases()[0].Identifiant;
  }
  auto g = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 0, 5, 14}, Lecteur(), nullptr,
                                                   nullptr, LDossier);
  UString n, e0, e1;
  TypeVersion v;
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e0));
  const std::vector<uint8_t> LConvertie = g->GetContenuBase(i, true);
  EXPECT_NE(LConvertie, LAncienne);
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e1));
  EXPECT_EQ(v, (TypeVersion{24, 0, 5}));
  EXPECT_NE(e1, e0);
  TMemoryStream LDansBap;
  TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(g->GetNomFichierBase(i), LDansBap);
  EXPECT_EQ(LDansBap.Octets(), LConvertie);
  ListeRendue();

  // The converted base reads as it is: asked again, the same bytes.
  EXPECT_EQ(g->GetContenuBase(i, true), LConvertie);
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e0));
  EXPECT_EQ(e0, e1);
}

}  // namespace
}  // namespace test_lecteur_base_annee_precedente
}  // namespace tessaron
