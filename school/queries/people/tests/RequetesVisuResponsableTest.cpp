// The display queries of responsibles: the name in every mode, the texts of
// the person's display interface, and the empty texts of a responsible that
// does not exist.
#include <gtest/gtest.h>

#include <initializer_list>

#include "school/model/people/tests/BaseResponsablesEssai.h"
#include "school/queries/people/RequetesCoordonnees.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuResponsable.h"

namespace tessaron {

namespace requetes_visu_responsable_test {

using namespace base_responsables_essai;

// Builds the responsibles' test base extended with display queries, then checks the texts those
// queries return. The base creates the query objects from its tables, and the fixture hands it to
// the shared test helper, which keeps it as B. Each test stores its records first and then asks
// the queries by record number, so an expected text depends on the numbers returned when the
// records were created.
class TBaseVisuResponsablesEssai : public TBaseResponsablesEssai {
 public:
  TS_CLASSE(TBaseVisuResponsablesEssai, TBaseResponsablesEssai)
  void CreerRequetes() override {
    // The creation order matters: each query receives the pointers of the ones before it.
    // VisuCoordonnees needs Coordonnees_ and VisuPays, and VisuResponsable needs VisuCivilite and
    // VisuCoordonnees; created earlier, they would be handed null members.
    Coordonnees_ = CreerNonCompte<TRequetesCoordonnees>(Coordonnees, Villes, Pays, Departements);
    VisuCivilite = CreerNonCompte<TRequetesVisuCivilite>(Civilites);
    VisuPays = CreerNonCompte<TRequetesVisuPays>(Pays);
    VisuCoordonnees = CreerNonCompte<TRequetesVisuCoordonnees>(Coordonnees_, VisuPays, Villes);
    VisuResponsable =
        CreerNonCompte<TRequetesVisuResponsable>(Responsables, VisuCivilite, VisuCoordonnees);
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{Coordonnees_, VisuCivilite, VisuPays,
                                                              VisuCoordonnees, VisuResponsable})
      AjouterRequetes(r);
  }

  // The trailing underscore sets this query object apart from Coordonnees, the table passed to its
  // constructor. The five pointers stay null until CreerRequetes has run.
  TRequetesCoordonnees* Coordonnees_ = nullptr;
  TRequetesVisuCivilite* VisuCivilite = nullptr;
  TRequetesVisuPays* VisuPays = nullptr;
  TRequetesVisuCoordonnees* VisuCoordonnees = nullptr;
  TRequetesVisuResponsable* VisuResponsable = nullptr;

 protected:
  ~TBaseVisuResponsablesEssai() override = default;
};

class RequetesVisuResponsableTest : public ::testing::Test, protected TResponsablesEssai {
 protected:
  RequetesVisuResponsableTest()
      : TResponsablesEssai(CreerNonCompte<TBaseVisuResponsablesEssai>()) {}
  // The unchecked downcast holds because the constructor gave the helper a base of exactly this
  // type. Passing another base there would make the cast undefined.
  TBaseVisuResponsablesEssai* Visu() const { return static_cast<TBaseVisuResponsablesEssai*>(B); }
  TRequetesVisuResponsable* Q() const { return Visu()->VisuResponsable; }
};

// The responsibles' own modes: the second and third first names are empty,
// every mode of first names takes them whole.
TEST_F(RequetesVisuResponsableTest, LeNomDansChaqueMode) {
  // The civility is stored with spaces around it, yet the expected texts below read "M. Durand",
  // so the surrounding blanks must not reach the display.
  const uint32_t LComplet = Responsable(u"Durand", u"jean marc", Civilite(u" M. "));
  // With no civility and no first name, this record shows that a missing part takes its separator
  // with it: the result is "dupont", without a leading or trailing space.
  const uint32_t LNomSeul = Responsable(u"dupont", u"");
  const struct {
    // Held as a plain int so that the raw numbers 21 and 255 can sit beside the named modes; both
    // must give an empty text even for a stored responsible.
    int Mode;
    const char16_t* Complet;
    // Initials are capitalised while full names keep their case: in MNP_INom_IPrenom "dupont"
    // gives "D.", with a dot, whereas Durand with jean marc gives "DJ", without one.
    const char16_t* NomSeul;
  } LCas[] = {
      {MNP_Nom, u"Durand", u"dupont"},
      {MNP_Civ_Nom, u"M. Durand", u"dupont"},
      {MNP_Prenom, u"jean marc", u""},
      {MNP_Nom_Prenom, u"Durand jean marc", u"dupont"},
      {MNP_Civ_Nom_Prenom, u"M. Durand jean marc", u"dupont"},
      {MNP_Nom_IPrenom, u"Durand J.", u"dupont"},
      {MNP_Civ_Nom_IPrenom, u"M. Durand J.", u"dupont"},
      {MNP_INom_IPrenom, u"DJ", u"D."},
      {MNP_IPrenom_Nom, u"J. Durand", u"dupont"},
      {MNP_Civ_IPrenom_Nom, u"M. J. Durand", u"dupont"},
      {MNP_Prenom_Nom, u"jean marc Durand", u"dupont"},
      {MNP_Civ_Prenom_Nom, u"M. jean marc Durand", u"dupont"},
      {MNP_1er_Prenom, u"jean marc", u""},
      {MNP_2eme_Prenom, u"", u""},
      {MNP_3eme_Prenom, u"", u""},
      {MNP_Prenoms, u"jean marc", u""},
      {MNP_Nom_Prenoms, u"Durand jean marc", u"dupont"},
      {MNP_Civ_Nom_Prenoms, u"M. Durand jean marc", u"dupont"},
      {MNP_Nom_PremierPrenomFormatte, u"Durand jean marc", u"dupont"},
      {MNP_PremierPrenomFormatte_Nom, u"jean marc Durand", u"dupont"},
      {MNP_1er_PrenomFormatte, u"jean marc", u""},
      {21, u"", u""},
      {255, u"", u""},
  };
  for (const auto& c : LCas) {
    const auto m = static_cast<TypeModeNomEtPrenom>(c.Mode);
    EXPECT_EQ(Q()->NomResponsable(LComplet, m), c.Complet) << "mode " << c.Mode;
    EXPECT_EQ(Q()->NomResponsable(LNomSeul, m), c.NomSeul) << "mode " << c.Mode;
    // Number 999 belongs to neither record created above, so each mode must return an empty text
    // for it.
    EXPECT_EQ(Q()->NomResponsable(999, m), u"") << "mode " << c.Mode;
  }
  // A record not stored, its civility read from the table.
  TypeResponsable r = Nouveau(u"Martin", u"Luc", B->Responsables->Article(LComplet).NumeroCivilite);
  // FormaterNom works on the record it is given, so no responsible has to be stored. The civility
  // number borrowed from the first record yields "M.", and "Luc" shrinks to "L.".
  EXPECT_EQ(Q()->FormaterNom(r, MNP_Civ_IPrenom_Nom), u"M. L. Martin");
  r.NumeroCivilite = 999;
  // A civility number that leads to no record drops out together with its space, leaving "Martin".
  EXPECT_EQ(Q()->FormaterNom(r, MNP_Civ_Nom), u"Martin");
}

// The ten operations of the display interface, in slot order, for a
// responsible with a full address, one without address and a missing one.
TEST_F(RequetesVisuResponsableTest, LesDixOperationsDeLInterfaceDeLaPersonne) {
  TypeDepartement d;
  B->Departements->InitialiserArticle(&d);
  d.Code = u"069";
  d.Libelle = u"Rhône";
  // The records are created from the innermost outwards, because each one stores the number
  // returned for the one it refers to: department, then town, then address, then responsible.
  const uint32_t LDepartement = B->Departements->CreerArticle(d);
  TypeVille v;
  B->Villes->InitialiserArticle(&v);
  v.Libelle = u"Lyon";
  v.NumeroDepartement = LDepartement;
  const uint32_t LVille = B->Villes->CreerArticle(v);
  TypePays p;
  B->Pays->InitialiserArticle(&p);
  // Code, name and nationality all differ, so the expected "France" proves that the country's name
  // is the field displayed.
  p.Code = u"100";
  p.Nom = u"France";
  p.Nationalite = u"Française";
  const uint32_t LPays = B->Pays->CreerArticle(p);
  TypeCoordonnees c;
  B->Coordonnees->InitialiserArticle(&c);
  c.Adresse1 = u"12 rue de l'Église";
  c.Adresse2 = u"Bât. B";
  c.Adresse3 = u"3e étage";
  c.Adresse4 = u"Porte 7";
  // The postal code 69001 differs from the department code 069, which has to be reached through
  // the town; a mix-up of the two would show.
  c.CodePostal = u"69001";
  c.NumeroVille = LVille;
  c.NumeroPays = LPays;
  const uint32_t LAdresse = B->Coordonnees->CreerArticle(c);
  const uint32_t LAvec = Responsable(u"Lefèvre", u"Zoé", Civilite(u"Mme"), LAdresse);
  const uint32_t LSans = Responsable(u"Martin", u"Luc");

  // Going up to TRequetesXi first makes the dynamic_cast a run-time search for the interface, as
  // for a caller that holds just the base pointer. It gives null if the object does not implement
  // the interface, hence the assertion before the first use.
  IRequetesVisuIndividu* i = dynamic_cast<IRequetesVisuIndividu*>(static_cast<TRequetesXi*>(Q()));
  ASSERT_NE(i, nullptr);
  // Gathers the ten texts in a fixed order, so one vector comparison covers the whole interface
  // and a swapped pair of operations fails.
  const auto LTextes = [i](uint32_t n) {
    return std::vector<UString>{i->GetCivilite(n),        i->GetNom(n, MNP_Civ_Nom_Prenom),
                                i->GetAdresse1(n),        i->GetAdresse2(n),
                                i->GetAdresse3(n),        i->GetAdresse4(n),
                                i->GetCodePostal(n),      i->GetVille(n),
                                i->GetCodeDepartement(n), i->GetPays(n)};
  };
  EXPECT_EQ(LTextes(LAvec),
            (std::vector<UString>{u"Mme", u"Mme Lefèvre Zoé", u"12 rue de l'Église", u"Bât. B",
                                  u"3e étage", u"Porte 7", u"69001", u"Lyon", u"069", u"France"}));
  // Without civility or address the name is the one text left, and the other nine must be empty.
  EXPECT_EQ(LTextes(LSans),
            (std::vector<UString>{u"", u"Martin Luc", u"", u"", u"", u"", u"", u"", u"", u""}));
  // Ten default-built strings stand for ten empty texts, expected both for an unknown number and
  // for 0.
  EXPECT_EQ(LTextes(999), std::vector<UString>(10));
  EXPECT_EQ(LTextes(0), std::vector<UString>(10));
}

}  // namespace requetes_visu_responsable_test

}  // namespace tessaron
