// The stored forms of the pupil memberships, rooms, sites, sequences, forecast
// services, course violations and resource precisions: their older layouts
// read from sections written by encoders of the tests, the repairs made while
// reading, and the initial records.
#include <gtest/gtest.h>

#include <cmath>

#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/life/FormesScoAppartenancesEleves.h"
#include "school/forms/structure/FormesScoSallesSites.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoRelationsElevesSallesEssai.inl"
#include "school/forms/timetable/FormesScoPrecisionsViolations.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
namespace formes_eleves_salles {
using namespace essai;

// A copy of ADeclaration whose current form is AEncodeur (older layouts).
TDeclarationTableStockee EncodeurRES(const TDeclarationTableStockee& ADeclaration,
                                     TNetBase::TConstructeurNetXi AEncodeur) {
  TDeclarationTableStockee d = ADeclaration;
  d.FormeCourante = AEncodeur;
  d.FormesAnciennes.clear();
  d.Convertisseurs = nullptr;
  return d;
}

// Reads one section; the error tree of the read, empty when none.
std::string LireSectionRES(TBaseFormesScoEssai& b, const UString& ANom,
                           const std::vector<uint8_t>& AOctets) {
  TMemoryStream LFlux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    b.Net->GetNetTableParNom(ANom)->Deserialiser(f.get(), nullptr);
  } catch (const EExceptionDeserializationNetDonnee& x) {
    return ArbreErreurs(x.GetResultat());
  }
  return {};
}

template <class T>
std::vector<T> ArticlesRES(TXiClientServeur<T>* t) {
  std::vector<T> r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i)
    r.push_back(*t->TrouverArticle(t->NumeroDeRang(i)));
  return r;
}

// The same pupils, classes, groups and rooms in every base built by it,
// under the same Idents.
struct TPopulationRES {
  double F = 0, L = 0;  // the school year
  uint32_t Classe = 0, Groupe = 0, Salle = 0;
  std::vector<uint32_t> Eleves;
  explicit TPopulationRES(TBaseXiSco* b) {
    F = std::floor(b->ParametresAnnee()->GetPremiereDate().Valeur);
    L = std::floor(b->ParametresAnnee()->GetDerniereDate().Valeur);
    TypeClasse c;
    b->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    Classe = CreerRES(b->XiClasse(), c);
    TypeGroupe g;
    b->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = u"Latin";
    Groupe = CreerRES(b->XiGroupe(), g);
    TypeSalle s;
    b->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S1";
    Salle = CreerRES(b->XiSalle(), s);
    // Entry and exit dates of each pupil (0: none).
    const std::pair<double, double> LDates[] = {{F + 10, 0}, {0, L - 20}, {0, F - 10}, {0, 0}};
    int k = 0;
    for (const auto& [e, s2] : LDates) {
      TypeEleve r;
      b->XiEleve()->ValeursParDefaut(r);
      r.Nom = u"Eleve" + DepuisUtf8(std::to_string(++k));
      r.DateEntreeEtablissement = e;
      r.DateSortieEtablissement = s2;
      Eleves.push_back(CreerRES(b->XiEleve(), r));
    }
  }
};

TypeRelationRessourceEleve AppartenanceRES(uint32_t AEleve, TypeGenreRessource AGenre,
                                           uint32_t ARessource, double ADebut, double AFin) {
  TypeRelationRessourceEleve r;
  r.NumeroEleve = AEleve;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.DateDebut = ADebut;
  r.DateFin = AFin;
  return r;
}

// The memberships, written by the current layout (the older layouts hold
// the same bytes) as a file of AVersion and AProduit would hold them.
std::vector<uint8_t> SectionAppartenancesRES(
    const TypeVersion& AVersion, TypeProduitCorvalis AProduit,
    const std::function<std::vector<TypeRelationRessourceEleve>(const TPopulationRES&)>& ALignes) {
  static const TDeclarationTableStockee d = EncodeurRES(
      DeclarationRelationRessourceEleve(), &ConstruireForme<TNetRelationRessourceEleve>);
  TBaseFormesScoEssai b({&d});
  TPopulationRES p(b.Xi());
  b.Instancier(AVersion, AProduit);
  for (TypeRelationRessourceEleve r : ALignes(p)) CreerRES(b.Xi()->XiRelationRessourceEleve(), r);
  return b.EcrireSection(u"RELATIONRESSOURCEELEVE");
}

TEST(ChaineCourte255, LongueurBorneeA255) {
  struct {
    uint16_t Longueur;
    size_t Attendue;
  } const LCas[] = {{0, 0}, {3, 3}, {255, 255}, {300, 255}, {65535, 255}};
  TypeChaineCourte255 c;
  for (size_t i = 0; i < c.FCaracteres.size(); ++i) c.FCaracteres[i] = u'a' + i % 26;
  for (const auto& k : LCas) {
    c.FLongueur = k.Longueur;
    const UString s = ChaineDeChaineCourte255(c);
    EXPECT_EQ(s.size(), k.Attendue) << k.Longueur;
    if (!s.empty()) {
      EXPECT_EQ(s.back(), c.FCaracteres[k.Attendue - 1]);
    }
  }
  EXPECT_EQ(ChaineDeChaineCourte255(TypeChaineCourte255(u"Groupe A")), u"Groupe A");
  EXPECT_EQ(TypeChaineCourte255(UString(400, u'x')).FLongueur, 255);
}

// --- RELATIONRESSOURCEELEVE.

TEST(RelationRessourceEleve, LeGenreChoisitLaTableDeLaRessourceEtUnGenreInconnuLaLaisseVide) {
  const TypeVersion v = TNetBaseFormesSco::VersionProgrammeSco();
  std::vector<uint8_t> o = SectionAppartenancesRES(v, PCV_NEBRIX, [](const TPopulationRES& p) {
    return std::vector{AppartenanceRES(p.Eleves[0], TypeGenreRessource::Classe, p.Classe, p.F, p.L),
                       AppartenanceRES(p.Eleves[0], TypeGenreRessource::Groupe, p.Groupe, p.F, p.L),
                       AppartenanceRES(p.Eleves[1], TypeGenreRessource::Salle, p.Salle, p.F, p.L)};
  });
  TBaseFormesScoEssai b({&DeclarationRelationRessourceEleve()});
  TPopulationRES p(b.Xi());
  b.Instancier(v, PCV_NEBRIX);
  EXPECT_EQ(LireSectionRES(b, u"RELATIONRESSOURCEELEVE", o), "");
  const auto a = ArticlesRES(b.Xi()->XiRelationRessourceEleve());
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].NumeroRessource, p.Classe);
  EXPECT_EQ(a[1].NumeroRessource, p.Groupe);
  EXPECT_EQ(a[2].NumeroRessource, p.Salle);
  EXPECT_EQ(a[2].NumeroEleve, p.Eleves[1]);

  // The kind byte of the first article (header 8, marker 4, Ident 4) set
  // beyond the last kind.
  o[16] = 9;
  TBaseFormesScoEssai b2({&DeclarationRelationRessourceEleve()});
  TPopulationRES p2(b2.Xi());
  b2.Instancier(v, PCV_NEBRIX);
  EXPECT_NE(LireSectionRES(b2, u"RELATIONRESSOURCEELEVE", o).find("Ressource inexistante"),
            std::string::npos);
  const auto a2 = ArticlesRES(b2.Xi()->XiRelationRessourceEleve());
  ASSERT_EQ(a2.size(), 3u);
  EXPECT_EQ(a2[0].NumeroRessource, 0u);
  EXPECT_EQ(a2[0].NumeroEleve, p2.Eleves[0]);
}

TEST(RelationRessourceEleve, FichierKIVAvant22BorneLesDatesALAnneeEtALEleve) {
  const TypeVersion v{21, 5, 0, 0};
  // Pupils: 0 enters at F+10; 1 leaves at L-20; 2 left at F-10; 3 always there.
  const std::vector<uint8_t> o = SectionAppartenancesRES(v, PCV_KIV, [](const TPopulationRES& p) {
    const auto C = TypeGenreRessource::Classe;
    return std::vector{
        AppartenanceRES(p.Eleves[0], C, p.Classe, p.F - 30, p.L + 30),
        AppartenanceRES(p.Eleves[1], C, p.Classe, p.F + 5, p.L + 40),
        AppartenanceRES(p.Eleves[2], C, p.Classe, p.F - 50, p.L + 10),
        AppartenanceRES(p.Eleves[3], C, p.Classe, p.F + 3, p.L - 3),
        AppartenanceRES(p.Eleves[3], TypeGenreRessource::Groupe, p.Groupe, p.F, p.L)};
  });
  TBaseFormesScoEssai b({&DeclarationRelationRessourceEleve()});
  TPopulationRES p(b.Xi());
  b.Instancier(v, PCV_KIV);
  ASSERT_NE(b.Forme<TNetRelationRessourceEleveKIVAvant22>(u"RELATIONRESSOURCEELEVE"), nullptr);
  const std::string e = LireSectionRES(b, u"RELATIONRESSOURCEELEVE", o);
  const auto a = ArticlesRES(b.Xi()->XiRelationRessourceEleve());
  struct {
    uint32_t Eleve;
    double Debut, Fin;
    uint32_t Ressource;
  } const LAttendus[] = {{p.Eleves[0], p.F + 10, p.L, p.Classe},
                         {p.Eleves[1], p.F + 5, p.L - 20, p.Classe},
                         {p.Eleves[3], p.F + 3, p.L - 3, p.Classe},
                         {p.Eleves[3], p.F, p.L, 0}};
  ASSERT_EQ(a.size(), std::size(LAttendus)) << "the pupil gone before the year is dropped";
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].NumeroEleve, LAttendus[i].Eleve);
    EXPECT_EQ(a[i].DateDebut.Valeur, LAttendus[i].Debut);
    EXPECT_EQ(a[i].DateFin.Valeur, LAttendus[i].Fin);
    EXPECT_EQ(a[i].NumeroRessource, LAttendus[i].Ressource);
  }
  EXPECT_NE(e.find("Ressource inexistante"), std::string::npos) << e;
}

TEST(RelationRessourceEleve, SeulUnFichierMalveroAvant22ACeConvertisseur) {
  struct {
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    bool Attendu;
  } const LCas[] = {{{21, 9, 0, 0}, PCV_MALVERO, true},
                    {{21, 9, 0, 0}, PCV_KIV, false},
                    {{22, 0, 0, 0}, PCV_MALVERO, false},
                    {{21, 0, 0, 0}, PCV_NEBRIX, false}};
  for (const auto& k : LCas) {
    TBaseFormesScoEssai b({&DeclarationRelationRessourceEleve()});
    b.Instancier(k.Version, k.Produit);
    TDictionnaireConvertisseurs d;
    DeclarationRelationRessourceEleve().Convertisseurs(*b.Net, d);
    EXPECT_EQ(d.ContainsKey(KNomConvertisseurRelGroupeEleve), k.Attendu) << k.Produit;
    // Registered once.
    DeclarationRelationRessourceEleve().Convertisseurs(*b.Net, d);
  }
}

TEST(RelationRessourceEleve, FichierMalveroAvant22ConfieLesGroupesAuConvertisseur) {
  const TypeVersion v{21, 9, 0, 0};
  const std::vector<uint8_t> o =
      SectionAppartenancesRES(v, PCV_MALVERO, [](const TPopulationRES& p) {
        const auto G = TypeGenreRessource::Groupe;
        return std::vector{
            AppartenanceRES(p.Eleves[0], TypeGenreRessource::Classe, p.Classe, p.F + 1.5,
                            p.L - 0.25),
            AppartenanceRES(p.Eleves[0], G, p.Groupe, p.F + 2.75, p.F + 19.5),
            AppartenanceRES(p.Eleves[1], G, p.Groupe, p.F + 9, p.F + 2),
            AppartenanceRES(p.Eleves[3], TypeGenreRessource::Salle, p.Salle, p.F, p.L)};
      });
  TBaseFormesScoEssai b({&DeclarationRelationRessourceEleve()});
  TPopulationRES p(b.Xi());
  b.Instancier(v, PCV_MALVERO);
  TDictionnaireConvertisseurs d;
  DeclarationRelationRessourceEleve().Convertisseurs(*b.Net, d);
  TNetXi* f = b.Net->GetNetTableParNom(u"RELATIONRESSOURCEELEVE");
  ASSERT_NE(dynamic_cast<TNetRelationRessourceEleveQRVAvant22*>(f), nullptr);
  f->SetConvertisseurs(&d);
  const std::string e = LireSectionRES(b, u"RELATIONRESSOURCEELEVE", o);
  f->SetConvertisseurs(nullptr);
  EXPECT_NE(e.find("Ressource inexistante"), std::string::npos) << e;

  const auto a = ArticlesRES(b.Xi()->XiRelationRessourceEleve());
  ASSERT_EQ(a.size(), 2u) << "no group membership stays";
  EXPECT_EQ(a[0].DateDebut.Valeur, p.F + 1);
  EXPECT_EQ(a[0].DateFin.Valeur, p.L - 1);
  EXPECT_EQ(a[1].NumeroRessource, 0u);

  auto* c = dynamic_cast<TConvertisseurRelationGroupeEleveQRVAvant22*>(
      d.Get(KNomConvertisseurRelGroupeEleve).get());
  ASSERT_NE(c, nullptr);
  const TListeEleveGroupeDates& l = c->ListeEleveGroupeDates();
  EXPECT_EQ(l.NumerosEleves(), std::vector<uint32_t>{p.Eleves[0]}) << "start after end not handed";
  const auto i = l.DatesDeLEleveDansLeGroupe(b.Xi(), p.Eleves[0], p.Groupe);
  ASSERT_EQ(i.size(), 1u);
  EXPECT_EQ(i[0].DateDebut.Valeur, p.F + 10) << "clipped to the pupil's entry";
  EXPECT_EQ(i[0].DateFin.Valeur, p.F + 19) << "whole days";
}

// --- RELATIONVIOLATIONCOURS.

class TEncodeurViolationAvant2400
    : public TNetXiScoType<TypeRelationViolationCours, TypeNetRelationViolationCoursAvant2400> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

struct TCoursPereFilsRES {
  uint32_t Pere = 0, Fils = 0, Simple = 0;
  explicit TCoursPereFilsRES(TBaseScoEssai& s) {
    TypeCours c = s.CoursValide();
    Pere = CreerRES(s->XiCours(), c);
    c = s.CoursValide();
    Fils = CreerRES(s->XiCours(), c);
    c = s.CoursValide();
    Simple = CreerRES(s->XiCours(), c);
    TypeRelationCours r;
    s->XiRelationCours()->ValeursParDefaut(r);
    r.NumeroCoursPere = Pere;
    r.NumeroCoursFils = Fils;
    CreerRES(s->XiRelationCours(), r);
  }
};

TEST(RelationViolationCours, Avant24LesLignesSontAbandonneesDepuis24ElleSontLuesAvecLeursPeres) {
  for (const bool LAncien : {true, false}) {
    SCOPED_TRACE(LAncien);
    const TypeVersion v = LAncien ? TypeVersion{23, 9, 0, 0} : TypeVersion{24, 0, 0, 0};
    static const TDeclarationTableStockee LEncodeur = EncodeurRES(
        DeclarationRelationViolationCours(), &ConstruireForme<TEncodeurViolationAvant2400>);
    auto Remplir = [](TBaseFormesScoEssai& b) {
      TCoursPereFilsRES c(b.Sco);
      TypeViolation LViolation;
      b.Xi()->XiViolation()->ValeursParDefaut(LViolation);
      const uint32_t v = CreerRES(b.Xi()->XiViolation(), LViolation);
      TypeRelationViolationCours r;
      b.Xi()->XiRelationViolationCours()->ValeursParDefaut(r);
      r.FNumeroViolation = v;
      r.FNumeroCours = c.Fils;
      r.FContribution.FNumeroCompliceEsclave = c.Simple;
      r.FContribution.FQuantiteContribuee.SetPlaces(77);
      r.FContribution.FQuantiteContribuee.Octets[83] = 5;
      CreerRES(b.Xi()->XiRelationViolationCours(), r);
      r.FContribution.FNumeroCompliceEsclave = c.Fils;
      r.FNumeroCours = c.Simple;
      CreerRES(b.Xi()->XiRelationViolationCours(), r);
      return c;
    };
    std::vector<uint8_t> o;
    {
      TBaseFormesScoEssai b({LAncien ? &LEncodeur : &DeclarationRelationViolationCours()});
      Remplir(b);
      b.Instancier(v, PCV_NEBRIX);
      ASSERT_EQ(b.Xi()->XiRelationViolationCours()->NbArticles(), 2);
      o = b.EcrireSection(u"RELATIONVIOLATIONCOURS");
    }
    TBaseFormesScoEssai b({&DeclarationRelationViolationCours()});
    TCoursPereFilsRES c(b.Sco);
    b.Instancier(v, PCV_NEBRIX);
    const std::string e = LireSectionRES(b, u"RELATIONVIOLATIONCOURS", o);
    const auto a = ArticlesRES(b.Xi()->XiRelationViolationCours());
    if (LAncien) {
      EXPECT_TRUE(a.empty()) << e;
      continue;
    }
    ASSERT_EQ(a.size(), 2u) << e;
    EXPECT_EQ(a[0].FNumeroCours, c.Fils);
    EXPECT_EQ(a[0].FNumeroCoursPere, c.Pere);
    EXPECT_EQ(a[0].FContribution.FNumeroPereDeCompliceEsclave, c.Simple);
    EXPECT_EQ(a[0].FContribution.FQuantiteContribuee.Places(), 77);
    EXPECT_EQ(a[0].FContribution.FQuantiteContribuee.Octets[83], 5);
    EXPECT_EQ(a[1].FNumeroCoursPere, c.Simple);
    EXPECT_EQ(a[1].FContribution.FNumeroPereDeCompliceEsclave, c.Pere);
  }
}

// --- SAISIEPRECISION.

// Writes the older layout with the stored length AForcerLongueur.
class TEncodeurSaisiePrecisionAvant2400
    : public TNetXiScoType<TypeSaisiePrecision, TypeNetSaisiePrecisionAvant2400> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  static inline uint16_t Longueur = 0;

 protected:
  void ApresConversionVersNet(const TypeSaisiePrecision& m, TypeNetSaisiePrecisionAvant2400& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.NomGroupePrecise = TypeChaineCourte255(m.NomGroupePrecise);
    s.NomGroupePrecise.FLongueur = Longueur;
  }
};

TEST(SaisiePrecision, AncienNomBorneA255EtMatiereDisparueEcriteA0SansErreur) {
  const TDeclarationTableStockee LEncodeur = EncodeurRES(
      DeclarationSaisiePrecision(), &ConstruireForme<TEncodeurSaisiePrecisionAvant2400>);
  // The stored length 300 of an older file yields 255 characters.
  {
    TEncodeurSaisiePrecisionAvant2400::Longueur = 300;
    std::vector<uint8_t> o;
    {
      TBaseFormesScoEssai b({&LEncodeur});
      TypeSaisiePrecision r;
      b.Xi()->XiSaisiePrecision()->ValeursParDefaut(r);
      r.NomGroupePrecise = UString(255, u'g');
      CreerRES(b.Xi()->XiSaisiePrecision(), r);
      b.Instancier(TypeVersion{23, 9}, PCV_NEBRIX);
      o = b.EcrireSection(u"SAISIEPRECISION");
    }
    TBaseFormesScoEssai b({&DeclarationSaisiePrecision()});
    b.Instancier(TypeVersion{23, 9}, PCV_NEBRIX);
    ASSERT_NE(b.Forme<TNetSaisiePrecisionAvant2400>(u"SAISIEPRECISION"), nullptr);
    const std::string e = LireSectionRES(b, u"SAISIEPRECISION", o);
    const auto a = ArticlesRES(b.Xi()->XiSaisiePrecision());
    ASSERT_EQ(a.size(), 1u) << e;
    EXPECT_EQ(a[0].NomGroupePrecise, UString(255, u'g'));
  }
  // A gone subject: written as 0 without error, the re-read reports it.
  std::vector<uint8_t> o;
  {
    TBaseFormesScoEssai b({&DeclarationSaisiePrecision()});
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TypeSaisiePrecision r;
    b.Xi()->XiSaisiePrecision()->ValeursParDefaut(r);
    TypeRelationCoursRessource rc;
    b.Xi()->XiRelationCoursRessource()->ValeursParDefaut(rc);
    r.NumeroRelationCoursRessource = CreerRES(b.Xi()->XiRelationCoursRessource(), rc);
    r.NumeroMatierePrecisee = 4321;
    r.NomGroupePrecise = u"G1";
    CreerRES(b.Xi()->XiSaisiePrecision(), r);
    o = b.EcrireSection(u"SAISIEPRECISION");  // raises on a writing error
  }
  TBaseFormesScoEssai b({&DeclarationSaisiePrecision()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  const std::string e = LireSectionRES(b, u"SAISIEPRECISION", o);
  EXPECT_NE(e.find("IDENT = 0"), std::string::npos) << e;
  const auto a = ArticlesRES(b.Xi()->XiSaisiePrecision());
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].NumeroMatierePrecisee, 0u);
  EXPECT_EQ(a[0].NomGroupePrecise, u"G1");
}

// --- SALLE.

class TEncodeurSalleAvant2200 : public TNetXiScoType<TypeSalle, TypeNetSalleKIVAvant2200> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionVersNet(const TypeSalle& m, TypeNetSalleKIVAvant2200& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.NombreDOccurences = static_cast<uint32_t>(m.NombreDOccurences);
    s.IdentSalleGEP = 99;
  }
};

TEST(Salle, Avant22LeCourrielDuResponsableEstPerdu) {
  static const TDeclarationTableStockee LEncodeur =
      EncodeurRES(DeclarationSalle(), &ConstruireForme<TEncodeurSalleAvant2200>);
  for (const bool LAncien : {true, false}) {
    SCOPED_TRACE(LAncien);
    const TypeVersion v = LAncien ? TypeVersion{21, 9, 9, 9} : TypeVersion{22, 0, 0, 0};
    std::vector<uint8_t> o;
    {
      TBaseFormesScoEssai b({LAncien ? &LEncodeur : &DeclarationSalle()});
      TypeSalle s;
      b.Xi()->XiSalle()->ValeursParDefaut(s);
      s.Nom = u"Labo";
      s.NombreDOccurences = -1;
      s.Capacite = 30;
      s.Infos = u"rdc";
      s.EmailResponsable = u"chef@ecole.fr";
      TypeSite LSite;
      b.Xi()->XiSite()->ValeursParDefaut(LSite);
      s.NumeroSite = CreerRES(b.Xi()->XiSite(), LSite);
      CreerRES(b.Xi()->XiSalle(), s);
      b.Instancier(v, PCV_KIV);
      o = b.EcrireSection(u"SALLE");
    }
    TBaseFormesScoEssai b({&DeclarationSalle()});
    b.Instancier(v, PCV_KIV);
    const std::string e = LireSectionRES(b, u"SALLE", o);
    const auto a = ArticlesRES(b.Xi()->XiSalle());
    ASSERT_EQ(a.size(), 1u) << e;
    EXPECT_EQ(a[0].Nom, u"Labo");
    EXPECT_EQ(a[0].NombreDOccurences, -1) << "copied bit for bit";
    EXPECT_EQ(a[0].Capacite, 30u);
    EXPECT_EQ(a[0].Infos, u"rdc");
    EXPECT_EQ(a[0].EmailResponsable, LAncien ? UString() : UString(u"chef@ecole.fr"));
  }
}

// --- SERVICEGEP.

TEST(ServiceGEP, LeDrapeauStockeChoisitGroupeOuDivision) {
  for (const bool LGroupe : {true, false}) {
    std::vector<uint8_t> o;
    auto Peupler = [](TBaseXiSco* x) {
      TypeGroupeGEP g;
      x->XiGroupeGEP()->ValeursParDefaut(g);
      const uint32_t ng = CreerRES(x->XiGroupeGEP(), g);
      TypeDivisionGEP d;
      x->XiDivisionGEP()->ValeursParDefaut(d);
      const uint32_t nd = CreerRES(x->XiDivisionGEP(), d);
      return std::pair{ng, nd};
    };
    {
      TBaseFormesScoEssai b({&DeclarationServiceGEP()});
      const auto [ng, nd] = Peupler(b.Xi());
      TypeServiceGEP s;
      b.Xi()->XiServiceGEP()->ValeursParDefaut(s);
      s.GenreGroupe = LGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
      s.NumeroGroupe = LGroupe ? ng : nd;
      TypeModaliteGEP mo;
      b.Xi()->XiModaliteGEP()->ValeursParDefaut(mo);
      s.NumeroModalite = CreerRES(b.Xi()->XiModaliteGEP(), mo);
      TypeMatiereGEP ma;
      b.Xi()->XiMatiereGEP()->ValeursParDefaut(ma);
      s.NumeroMatiere = CreerRES(b.Xi()->XiMatiereGEP(), ma);
      TypeEtablissementBase et;
      b.Xi()->XiEtablissementBase()->ValeursParDefaut(et);
      s.NumeroEtablissement = CreerRES(b.Xi()->XiEtablissementBase(), et);
      CreerRES(b.Xi()->XiServiceGEP(), s);
      b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
      o = b.EcrireSection(u"SERVICEGEP");
    }
    // Ident 4, then the Boolean.
    EXPECT_EQ(o[12 + 4], LGroupe ? 1 : 0);
    TBaseFormesScoEssai b({&DeclarationServiceGEP()});
    const auto [ng, nd] = Peupler(b.Xi());
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    LireSectionRES(b, u"SERVICEGEP", o);
    const auto a = ArticlesRES(b.Xi()->XiServiceGEP());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].GenreGroupe, LGroupe ? EstUnGroupeGEP : EstUneDivisionGEP);
    EXPECT_EQ(a[0].NumeroGroupe, LGroupe ? ng : nd);
  }
}

// --- Files: forecast services, initial records.

class FichierElevesSalles : public DossierEssai {};

// The after-read hooks, run as the reading runs them: every service first
// read as a father without father, then the relations.
TEST(ServicePrevisionnel, ApresLectureLesFilsPointentSurLeurPereEtLesAutresSurEuxMemes) {
  TBaseFormesScoEssai b(
      {&DeclarationServicePrevisionnel(), &DeclarationRelationServicesPrevisionnels()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* LFormeServices = b.Forme<TNetServicePrevisionnel>(u"SERVICEPREVISIONNEL");
  auto* LFormeRelations =
      b.Forme<TNetRelationServicesPrevisionnels>(u"RELATIONSERVICESPREVISIONNELS");
  ASSERT_NE(LFormeServices, nullptr);
  ASSERT_NE(LFormeRelations, nullptr);
  TXiServicePrevisionnel* t = b.Xi()->XiServicePrevisionnel();
  IPtr<IErreur> e;
  auto Lire = [&](bool ARegroupement, uint32_t AFils) {
    TypeServicePrevisionnel s;
    t->ValeursParDefaut(s);
    s.EstPere = true;  // as read from a file
    s.EstRegroupement = ARegroupement;
    s.NombreDeFils = AFils;
    const uint32_t n = CreerRES(t, s);
    LFormeServices->ApresCreationLecture(nullptr, n, e, &s);
    return n;
  };
  const uint32_t LRegroupement = Lire(true, 1);
  const uint32_t LSimple = Lire(false, 1);
  const uint32_t LFilsRegroupe = Lire(false, 0);
  const uint32_t LFilsSimple = Lire(false, 0);
  const uint32_t LSeul = Lire(false, 0);
  for (auto [p, f] : {std::pair{LRegroupement, LFilsRegroupe}, std::pair{LSimple, LFilsSimple},
                      std::pair{LSimple, 9999u}}) {
    TypeRelationServicesPrevisionnels r;
    b.Xi()->XiRelationServicesPrevisionnels()->ValeursParDefaut(r);
    r.NumeroServicePere = p;
    r.NumeroServiceFils = f;
    const uint32_t n = CreerRES(b.Xi()->XiRelationServicesPrevisionnels(), r);
    LFormeRelations->ApresCreationLecture(nullptr, n, e, &r);
  }
  struct {
    uint32_t Service;
    bool EstPere;
    uint32_t Pere;
  } const LAttendus[] = {{LRegroupement, true, LRegroupement},
                         {LSimple, true, LSimple},
                         {LFilsRegroupe, true, LRegroupement},
                         {LFilsSimple, false, LSimple},
                         {LSeul, true, LSeul}};
  for (const auto& k : LAttendus) {
    SCOPED_TRACE(k.Service);
    const TypeServicePrevisionnel* s = t->TrouverArticle(k.Service);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->EstPere, k.EstPere);
    EXPECT_EQ(s->NumeroServicePere, k.Pere);
  }

  // A modification command reads the stored father as it is.
  TypeNetServicePrevisionnel LStocke;
  LStocke.IdentServicePere = t->GetIdent(LFilsRegroupe);
  TypeServicePrevisionnel m = *t->TrouverArticle(LSeul);
  LFormeServices->ConvertirDepuisNet(LStocke, m, e, 1);
  EXPECT_EQ(m.NumeroServicePere, LFilsRegroupe);
}

TEST_F(FichierElevesSalles, UneNouvelleBaseALaSalleVideEtLeSitePrincipalUneSeuleFois) {
  const UString LFichier = CheminU("salles.nbe");
  const TListeDeclarationsTables LDeclarations{&DeclarationSite(), &DeclarationSalle(),
                                               &DeclarationSequenceHoraire()};
  TFichiersScoEssai g(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto Verifier = [](TBaseXiSco* x) {
    const auto s = ArticlesRES(x->XiSalle());
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Nom, u"");
    EXPECT_EQ(x->XiSalle()->NumeroSalleVide(), x->XiSalle()->NumeroDeRang(1));
    const auto t = ArticlesRES(x->XiSite());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Nom, u"Principal");
    EXPECT_EQ(t[0].Couleur, 0xC0C0C0);
    EXPECT_EQ(t[0].OrigineCreation, OCS_Pre_Principal);
    EXPECT_EQ(x->XiSite()->NumeroSitePrincipal(), x->XiSite()->NumeroDeRang(1));
    EXPECT_EQ(x->XiSequenceHoraire()->NbArticles(), 3);
  };
  {
    TBaseFormesScoEssai b(LDeclarations);
    TBancRES LBanc(b.Xi());
    b.Nouvelle();
    Verifier(b.Xi());
    EXPECT_EQ(LBanc.Journal.Filtrer("Salle.Creer").size(), 1u);
    EXPECT_EQ(LBanc.Journal.Filtrer("Site.").size(), 1u);
    const IPtr<IErreur> e = b.Ecrire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai b(LDeclarations);
  TBancRES LBanc(b.Xi());
  const IPtr<IErreur> e = b.Lire(LFichier);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  Verifier(b.Xi());
  EXPECT_TRUE(LBanc.Journal.Appels.empty()) << LBanc.Journal.Appels.front();
}

TEST(ArticlesInitiaux, LesEchecsDesServicesSontAvalesEtRienNEstReserve) {
  TBaseFormesScoEssai b({&DeclarationSite(), &DeclarationSalle()});
  TBancRES LBanc(b.Xi());
  LBanc.Journal.Echecs = {"Salle.Creer", "Site.CreerSurModele"};
  b.Nouvelle();
  EXPECT_EQ(b.Xi()->XiSalle()->NbArticles(), 0);
  EXPECT_EQ(b.Xi()->XiSalle()->NumeroSalleVide(), 0u);
  EXPECT_EQ(b.Xi()->XiSite()->NbArticles(), 0);
  EXPECT_EQ(b.Xi()->XiSite()->NumeroSitePrincipal(), 0u);
}

TEST(SequenceHoraire, AvantLaVersion24LaTableEstRempliePuisPasUneSecondeFois) {
  TBaseFormesScoEssai b({&DeclarationSequenceHoraire()});
  TBancRES LBanc(b.Xi());
  b.Instancier(TypeVersion{23, 9, 0, 0}, PCV_NEBRIX);
  EXPECT_EQ(b.Net->GetNetTableParNom(u"SEQUENCEHORAIRE"), nullptr) << "not stored below 24";
  IPtr<IGestionnaireArticlesInitiaux> c = CreerGestionnaireArticlesInitiauxSequenceHoraire(b.Xi());
  c->CreerArticlesInitiaux(true);  // also when only searching
  EXPECT_EQ(b.Xi()->XiSequenceHoraire()->NbArticles(), 3);
  c->CreerArticlesInitiaux(false);
  EXPECT_EQ(b.Xi()->XiSequenceHoraire()->NbArticles(), 3);
  EXPECT_EQ(LBanc.Journal.Filtrer("SequenceHoraire.").size(), 1u);
}

}  // namespace formes_eleves_salles
}  // namespace tessaron
