// The identity card of a school base: its counts taken from the base, its
// XML text, every value read back, the older formats, and the texts that
// stop or refuse a reading.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/FormateurXml.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace test_carte_identite_sco {

constexpr char16_t KDebutXml[] =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>NEBRIX20</VERSION>";

// Every count n + 1 of its rank n, the dates and the name set.
IPtr<TCarteIdentiteSco> CarteRemplie() {
  auto c = Nouveau<TCarteIdentiteSco>();
  uint32_t n = 1;
#define TS_REMPLIR(Nom) c->Nom = n++;
  TS_COMPTES_CARTE_IDENTITE(TS_REMPLIR)
#undef TS_REMPLIR
  c->NBCAHIERTEXTE = 4000000000u;
  c->DATECONSTRUCTION = TDateTime(EncoderDate(2021, 9, 1) + (8 * 3600 + 30 * 60 + 15) / 86400.0);
  c->DATEECRITURE = TDateTime(EncoderDate(2024, 2, 29) + (23 * 3600 + 59 * 60 + 59) / 86400.0);
  c->NOMBASEORIGINAL = u"Collège <A&B>";
  return c;
}

UString TexteDe(TCarteIdentiteSco& ACarte) {
  auto* f = new TMemoryStream();
  auto x = Nouveau<TFormateurXml>(f, UString(), true);
  ACarte.EcrireElements(x.get());
  return DepuisUtf8(std::string(f->Octets().begin() + 3, f->Octets().end()));
}

void ExpectMemesValeurs(const TCarteIdentiteSco& a, const TCarteIdentiteSco& b) {
#define TS_COMPARER(Nom) EXPECT_EQ(a.Nom, b.Nom) << #Nom;
  TS_COMPTES_CARTE_IDENTITE(TS_COMPARER)
#undef TS_COMPARER
  EXPECT_NEAR(a.DATECONSTRUCTION.Valeur, b.DATECONSTRUCTION.Valeur, 0.5 / 86400);
  EXPECT_NEAR(a.DATEECRITURE.Valeur, b.DATEECRITURE.Valeur, 0.5 / 86400);
  EXPECT_EQ(a.NOMBASEORIGINAL, b.NOMBASEORIGINAL);
}

TEST(CarteIdentiteSco, RempliDepuisLaBase) {
  TBaseScoEssai b;
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  const uint32_t LMatiere = b->XiMatiere()->CreerArticle(m);
  auto Ligne = [](auto* ATable) {
    typename std::remove_pointer_t<decltype(ATable)>::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  };
  const uint32_t LAuthentifiant = Ligne(b->XiAuthentifiant()),
                 LAutorisation = Ligne(b->XiAutorisationProfesseur()),
                 LContraintes = Ligne(b->XiContraintesProfesseur()), LStatut = Ligne(b->XiStatut());
  auto Professeur = [&](const UString& ANom, TypeOrigineCreationProfesseur AOrigine) {
    TypeProfesseur p;
    b->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.OrigineCreation = AOrigine;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        LAuthentifiant;
    p.NumeroAutorisation = LAutorisation;
    p.NumeroContraintes = LContraintes;
    p.NumeroMatierePref = LMatiere;
    p.NumeroStatut = LStatut;
    return b->XiProfesseur()->CreerArticle(p);
  };
  Professeur(u"DUPONT", OCPr_Utilisateur);
  b->XiProfesseur()->SetNumeroProfesseurNonDesigne(
      Professeur(Charger(RS_NomProfesseurNonDesigne), OCPr_Pre_NonDesigne));
  ASSERT_EQ(TCustomXi::NbArticles(b->XiMatiere()), 1);
  ASSERT_EQ(TCustomXi::NbArticles(b->XiProfesseur()), 2);

  TSourceHeureCouranteModele LHeure([] { return TDateTime(45000.25); });
  auto c = Nouveau<TCarteIdentiteBaseSco>();
  c->Remplir(&*b, u"origine", false);
  EXPECT_EQ(c->NBMATIERES, 0u);
  EXPECT_EQ(c->NBPROFS, 0u);
  EXPECT_EQ(c->DATEECRITURE.Valeur, 45000.25);
  EXPECT_EQ(c->NOMBASEORIGINAL, u"origine");

  // Without write date: written as day 0, read back as 0.
  UString LXml;
  c->ConstruireXml(&*b, ENC_UTF8, LXml, true, u"origine");
  EXPECT_EQ(LXml.rfind(KDebutXml, 0), 0u) << VersUtf8(LXml);
  EXPECT_NE(LXml.find(u"<NBMATIERES>0</NBMATIERES><NBPROFS>0</NBPROFS>"), UString::npos);
  EXPECT_NE(LXml.find(u"<DATEECRITURE>1899-12-30T00:00:00</DATEECRITURE><NOMBASEORIGINAL>origine</"
                      u"NOMBASEORIGINAL>"
                      u"</CARTEIDENTITE>"),
            UString::npos)
      << VersUtf8(LXml);
  auto r = Nouveau<TCarteIdentiteSco>();
  r->DATEECRITURE = TDateTime(1.0);
  r->LireDepuisTexte(LXml);
  EXPECT_EQ(r->DATEECRITURE.Valeur, 0.0);
  EXPECT_EQ(r->NOMBASEORIGINAL, u"origine");
}

TEST(CarteIdentiteSco, EcritePuisRelueALaSeconde) {
  auto c = CarteRemplie();
  const UString LXml = TexteDe(*c);
  EXPECT_NE(LXml.find(u"<NOMBASEORIGINAL>Collège &lt;A&amp;B&gt;</NOMBASEORIGINAL>"),
            UString::npos);
  EXPECT_NE(LXml.find(u"<DATEECRITURE>2024-02-29T23:59:59</DATEECRITURE>"), UString::npos);
  auto r = Nouveau<TCarteIdentiteSco>();
  r->LireDepuisTexte(LXml);
  ExpectMemesValeurs(*c, *r);

  // The same elements through the XML formatter.
  std::string LOctets = "\xEF\xBB\xBF" + VersUtf8(LXml);
  auto x = Nouveau<TFormateurXml>(
      new TMemoryStream(std::vector<uint8_t>(LOctets.begin(), LOctets.end())), UString(), true);
  auto s = Nouveau<TCarteIdentiteSco>();
  s->DeserialiserElements(x.get(), nullptr);
  ExpectMemesValeurs(*c, *s);
}

TEST(CarteIdentiteSco, FormatsAnciens) {
  auto k = Nouveau<TCarteIdentiteSco>();
  k->LireDepuisTexte(
      u"<CARTEIDENTITEKIV><NBMATIERES>3</NBMATIERES><NBABSENCES>4</NBABSENCES>"
      u"<NBSERVICEPREISIONNELS>5</NBSERVICEPREISIONNELS><NBDEVOIRS>6</NBDEVOIRS>"
      u"<DATEECRITURE>2020-01-02T03:04:05</DATEECRITURE><NOMBASEORIGINAL>kiv</NOMBASEORIGINAL></"
      u"CARTEIDENTITEKIV>");
  EXPECT_EQ(k->NBMATIERES, 3u);
  EXPECT_EQ(k->NBABSENCESRESSOURCES, 4u);
  EXPECT_EQ(k->NBSERVICEPREVISIONNELS, 5u);
  EXPECT_EQ(k->NBDEVOIRS, 0u);
  EXPECT_EQ(k->NBABSENCESELEVES, 0u);
  EXPECT_EQ(k->NOMBASEORIGINAL, u"kiv");
  TDateTime d;
  ASSERT_TRUE(LireDateCarteIdentite(u"2020-01-02T03:04:05", d));
  EXPECT_EQ(k->DATEECRITURE.Valeur, d.Valeur);

  auto m = Nouveau<TCarteIdentiteSco>();
  m->LireDepuisTexte(
      u"<CARTEIDENTITE><NBDEVOIRS>7</NBDEVOIRS><NBABSENCES>8</NBABSENCES><NBPROF>9</"
      u"NBPROF><NBCLASSE>10</NBCLASSE>"
      u"<NBMATIERES>11</NBMATIERES><DATECONSTRUCTION>2019-09-01</DATECONSTRUCTION></"
      u"CARTEIDENTITE>");
  EXPECT_EQ(m->NBDEVOIRS, 7u);
  EXPECT_EQ(m->NBABSENCESELEVES, 8u);
  EXPECT_EQ(m->NBABSENCESRESSOURCES, 0u);
  EXPECT_EQ(m->NBPROFS, 9u);
  EXPECT_EQ(m->NBCLASSES, 10u);
  EXPECT_EQ(m->NBMATIERES, 0u);  // "NBMATIERE" in this format
  EXPECT_EQ(m->DATECONSTRUCTION.Valeur, EncoderDate(2019, 9, 1));
}

TEST(CarteIdentiteSco, TextesQuiArretentOuRefusentLaLecture) {
  struct Cas {
    const char* Nom;
    const char16_t* Texte;
    bool Inchangee;
  };
  const Cas LCas[] = {
      {"empty text", u"", true},
      {"not XML", u"<CARTEIDENTITE><NBMATIERES>", true},
      {"foreign root", u"<AUTRE><VERSION>NEBRIX20</VERSION><NBMATIERES>0</NBMATIERES></AUTRE>",
       true},
  };
  const auto LAvant = CarteRemplie();
  for (const Cas& c : LCas) {
    auto x = CarteRemplie();
    x->LireDepuisTexte(c.Texte);
    SCOPED_TRACE(c.Nom);
    ExpectMemesValeurs(*LAvant, *x);
  }
  // A count that is not an integer stops the reading there.
  auto x = CarteRemplie();
  x->LireDepuisTexte(
      u"<CARTEIDENTITE><VERSION>NEBRIX20</VERSION><NBMATIERES>50</NBMATIERES><NBPROFS>51</NBPROFS>"
      u"<NBCLASSES>abc</NBCLASSES><NBPARTIES>53</NBPARTIES></CARTEIDENTITE>");
  EXPECT_EQ(x->NBMATIERES, 50u);
  EXPECT_EQ(x->NBPROFS, 51u);
  EXPECT_EQ(x->NBCLASSES, LAvant->NBCLASSES);
  EXPECT_EQ(x->NBPARTIES, LAvant->NBPARTIES);
  // An absent element gives 0, a date that does not read gives 0.
  x = CarteRemplie();
  x->LireDepuisTexte(
      u"<CARTEIDENTITE><VERSION>NEBRIX20</VERSION><DATEECRITURE>hier</DATEECRITURE></"
      u"CARTEIDENTITE>");
  EXPECT_EQ(x->NBMATIERES, 0u);
  EXPECT_EQ(x->DATEECRITURE.Valeur, 0.0);
  EXPECT_EQ(x->NOMBASEORIGINAL, u"");
}

TEST(CarteIdentiteSco, DatesDesCartes) {
  const double LJour = EncoderDate(2024, 2, 29);
  const double LHeure = (13 * 3600 + 14 * 60 + 15) / 86400.0;
  struct Cas {
    const char16_t* Texte;
    bool Lue;
    double Valeur;
  };
  const Cas LCas[] = {
      {u"2024-02-29T13:14:15", true, LJour + LHeure},
      {u"2024-02-29 13:14:15", true, LJour + LHeure},
      {u"2024-02-29", true, LJour},
      {u"1899-12-30T00:00:00", true, 0},
      {u"2023-02-29T13:14:15", false, 0},
      {u"2024-02-29T25:00:00", false, 0},
      {u"2024-02-29X13:14:15", false, 0},
      {u"2024/02/29", false, 0},
      {u"", false, 0},
  };
  for (const Cas& c : LCas) {
    TDateTime d;
    EXPECT_EQ(LireDateCarteIdentite(c.Texte, d), c.Lue) << VersUtf8(c.Texte);
    if (c.Lue) {
      EXPECT_NEAR(d.Valeur, c.Valeur, 1e-9) << VersUtf8(c.Texte);
    }
  }
}

}  // namespace test_carte_identite_sco
}  // namespace tessaron
