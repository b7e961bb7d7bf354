// The school-life tables: the addresses and logins that their rows
// refer to survive the base's purge, the required logins are checked, and a
// new login holds the empty texts.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <map>
#include <string>

#include "database/BaseXi.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

namespace tables_sco_vie_scolaire_test {

// The addresses and logins, purged of their unreferenced rows, and the
// tables that refer to them, each given its targets as the school base
// gives them.
class TBaseReferencesVSEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseReferencesVSEssai, TBaseXi)
  TBaseReferencesVSEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Ajouter(Authentifiants = CreerNonCompte<TXiAuthentifiant>());
    Ajouter(Coordonnees = CreerNonCompte<TXiCoordonnees>());
    Ajouter(Personnels =
                CreerNonCompte<TXiPersonnel>(Authentifiants, nullptr, nullptr, Coordonnees));
    Ajouter(Responsables = CreerNonCompte<TXiResponsable>(Authentifiants, nullptr, Coordonnees));
    Ajouter(SiegesSociaux = CreerNonCompte<TXiSiegeSocial>(Coordonnees));
    Ajouter(Entreprises = CreerNonCompte<TXiEntreprise>(Coordonnees));
    Ajouter(MaitresDeStage = CreerNonCompte<TXiMaitreDeStage>(Authentifiants, Coordonnees));
    Ajouter(StructuresAccueil = CreerNonCompte<TXiStructureAccueil>(Coordonnees));
  }
  std::vector<const TClasse*> TablesAPurger() override {
    return {&TXiCoordonnees::ClasseStatique(), &TXiAuthentifiant::ClasseStatique()};
  }

  TXiAuthentifiant* Authentifiants = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiPersonnel* Personnels = nullptr;
  TXiResponsable* Responsables = nullptr;
  TXiSiegeSocial* SiegesSociaux = nullptr;
  TXiEntreprise* Entreprises = nullptr;
  TXiMaitreDeStage* MaitresDeStage = nullptr;
  TXiStructureAccueil* StructuresAccueil = nullptr;

 protected:
  ~TBaseReferencesVSEssai() override = default;

 private:
  template <class TTable>
  void Ajouter(TTable* ATable) {
    AjouterTable(ATable);
  }
};

class TablesScoVieScolaireTest : public ::testing::Test {
 protected:
  ~TablesScoVieScolaireTest() override { Base->Detruire(); }

  uint32_t Login() {
    TypeAuthentifiant r;
    Base->Authentifiants->InitialiserArticle(&r);
    r.Login.SetEnClair(u"login" + U(std::to_string(++FNumero)));
    return Base->Authentifiants->CreerArticle(r);
  }
  uint32_t Adresse() {
    TypeCoordonnees r;
    Base->Coordonnees->InitialiserArticle(&r);
    return Base->Coordonnees->CreerArticle(r);
  }

  TBaseReferencesVSEssai* Base = CreerNonCompte<TBaseReferencesVSEssai>();

 private:
  int FNumero = 0;
};

// A row of T whose 32-bit fields named in AValeurs take those values.
template <class T>
T RecordAvec(TXiSco<T>* ATable, const std::map<std::u16string, uint32_t>& AValeurs,
             std::vector<std::u16string>* ATrouves) {
  T r;
  ATable->InitialiserArticle(&r);
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto D) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.*D.pointer)>, uint32_t>) {
          const std::u16string u = U(D.name);
          if (auto i = AValeurs.find(u); i != AValeurs.end()) {
            r.*D.pointer = i->second;
            if (ATrouves) ATrouves->push_back(u);
          }
        }
      });
  return r;
}

template <class T>
uint32_t CreerAvec(TXiSco<T>* ATable, const std::map<std::u16string, uint32_t>& AValeurs,
                   std::vector<std::u16string>* ATrouves = nullptr) {
  T r = RecordAvec(ATable, AValeurs, ATrouves);
  // Some tables keep names unique: each row made here has its own.
  if constexpr (requires { r.Nom = UString(); }) {
    static uint32_t LRang = 0;
    for (char c : "Ligne " + std::to_string(++LRang)) r.Nom.push_back(static_cast<char16_t>(c));
  }
  return ATable->CreerArticle(r);
}

// A table that refers to logins and addresses: its fields that do, and the
// row it creates with given values.
struct TCasReferencesVS {
  const char* Table;
  std::vector<std::u16string> Logins;
  std::vector<std::u16string> Adresses;
  std::function<uint32_t(TBaseReferencesVSEssai*, const std::map<std::u16string, uint32_t>&,
                         std::vector<std::u16string>*)>
      Creer;
};

template <class TTable>
auto CreateurVS(TTable* TBaseReferencesVSEssai::*ATable) {
  return [ATable](TBaseReferencesVSEssai* ABase, const std::map<std::u16string, uint32_t>& AValeurs,
                  std::vector<std::u16string>* ATrouves) {
    return CreerAvec(ABase->*ATable, AValeurs, ATrouves);
  };
}

std::vector<TCasReferencesVS> CasReferencesVS() {
  const std::vector<std::u16string> LQuatre = {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT",
                                               u"NumeroAuthentifiantCAS",
                                               u"NumeroAuthentifiantImportENT"};
  return {
      {"Personnel",
       LQuatre,
       {u"NumeroCoordonnees"},
       CreateurVS(&TBaseReferencesVSEssai::Personnels)},
      {"Responsable",
       LQuatre,
       {u"NumeroCoordonnees"},
       // A responsible is unique by name and address: each row has its own name.
       [n = 0](TBaseReferencesVSEssai* ABase, const std::map<std::u16string, uint32_t>& AValeurs,
               std::vector<std::u16string>* ATrouves) mutable {
         TypeResponsable r = RecordAvec(ABase->Responsables, AValeurs, ATrouves);
         r.Nom = u"R" + U(std::to_string(++n));
         return ABase->Responsables->CreerArticle(r);
       }},
      {"MaitreDeStage",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS"},
       {u"NumeroCoordonnees"},
       CreateurVS(&TBaseReferencesVSEssai::MaitresDeStage)},
      {"SiegeSocial",
       {},
       {u"NumeroCoordonnees"},
       CreateurVS(&TBaseReferencesVSEssai::SiegesSociaux)},
      {"Entreprise", {}, {u"NumeroCoordonnees"}, CreateurVS(&TBaseReferencesVSEssai::Entreprises)},
      {"StructureAccueil",
       {},
       {u"NumeroCoordonnees"},
       CreateurVS(&TBaseReferencesVSEssai::StructuresAccueil)},
  };
}

// Each reference field holds its own login or address: the purge keeps
// every one of them and deletes the orphans beside them.
TEST_F(TablesScoVieScolaireTest, PurgeKeepsEveryAddressAndLoginThatARowReferTo) {
  for (const auto& c : CasReferencesVS()) {
    SCOPED_TRACE(c.Table);
    std::map<std::u16string, uint32_t> LValeurs;
    for (const auto& f : c.Logins) LValeurs[f] = Login();
    for (const auto& f : c.Adresses) LValeurs[f] = Adresse();
    const uint32_t LLoginOrphelin = Login();
    const uint32_t LAdresseOrpheline = Adresse();
    std::vector<std::u16string> LTrouves;
    c.Creer(Base, LValeurs, &LTrouves);
    ASSERT_EQ(LTrouves.size(), LValeurs.size()) << "a reference field is missing from the record";

    Base->PurgerArticlesNonReferences();

    for (const auto& f : c.Logins)
      EXPECT_TRUE(Base->Authentifiants->ArticleExiste(LValeurs[f]))
          << std::string(f.begin(), f.end());
    for (const auto& f : c.Adresses)
      EXPECT_TRUE(Base->Coordonnees->ArticleExiste(LValeurs[f])) << std::string(f.begin(), f.end());
    EXPECT_FALSE(Base->Authentifiants->ArticleExiste(LLoginOrphelin));
    EXPECT_FALSE(Base->Coordonnees->ArticleExiste(LAdresseOrpheline));
  }
}

// The web-space and workspace logins are required; the CAS login, the
// imported login and the address may be none; a number that designates
// nothing is refused.
TEST_F(TablesScoVieScolaireTest, RequiredLoginsAndMissingTargetsAreRefused) {
  for (const auto& c : CasReferencesVS()) {
    SCOPED_TRACE(c.Table);
    std::map<std::u16string, uint32_t> LComplet;
    for (const auto& f : c.Logins) LComplet[f] = Login();
    for (const auto& f : c.Adresses) LComplet[f] = Adresse();
    const auto LAvec = [&](const std::u16string& AChamp, uint32_t AValeur) {
      auto v = LComplet;
      v[AChamp] = AValeur;
      return v;
    };
    for (const auto& f : c.Logins) {
      const bool LRequis = f == u"NumeroAuthentifiant" || f == u"NumeroAuthentifiantENT";
      if (LRequis)
        EXPECT_ANY_THROW(c.Creer(Base, LAvec(f, 0), nullptr)) << std::string(f.begin(), f.end());
      else
        EXPECT_NE(c.Creer(Base, LAvec(f, 0), nullptr), 0u) << std::string(f.begin(), f.end());
      EXPECT_ANY_THROW(c.Creer(Base, LAvec(f, 999), nullptr)) << std::string(f.begin(), f.end());
    }
    for (const auto& f : c.Adresses) {
      EXPECT_NE(c.Creer(Base, LAvec(f, 0), nullptr), 0u);
      EXPECT_ANY_THROW(c.Creer(Base, LAvec(f, 999), nullptr));
    }
  }
}

// A table built without its targets checks nothing.
TEST(TablesScoVieScolaire, TableWithoutTargetsDeclaresNoReference) {
  auto* t = CreerNonCompte<TXiPersonnel>();
  t->DeclarerReferencements();
  EXPECT_TRUE(t->Referencements().empty());
  t->Detruire();
}

TEST_F(TablesScoVieScolaireTest, NewLoginHoldsEmptyLoginAndPasswordWithTheirModes) {
  TypeAuthentifiant r;
  Base->Authentifiants->InitialiserArticle(&r);
  EXPECT_EQ(r.Login.GetEnClair(), u"");
  EXPECT_EQ(r.Login.FModeComparaison, 1u);
  EXPECT_EQ(r.MotDePasse.GetEnClair(), u"");
  EXPECT_EQ(r.MotDePasse.FModeComparaison, 0u);

  r.GenreAuthentifiant = GAut_CAS;
  r.GenreConnexion = GConnex_MaitresStages;
  r.Login.SetEnClair(u"Martin");
  const uint32_t n = Base->Authentifiants->CreerArticle(r);
  const TypeAuthentifiant& x = Base->Authentifiants->Article(n);
  EXPECT_EQ(x.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(x.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(x.Login.GetEnClair(), u"Martin");
}

}  // namespace tables_sco_vie_scolaire_test

}  // namespace tessaron
