// Stored forms of the grading and competence tables, their initial records
// and the competence framework file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/ServiceBaseXi.h"
#include "essais/DossierEssai.h"
#include "foundation/systeme/TraceSimple.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/OutilsImportCompetences.h"
#include "school/base/ServicesInscrits.h"
#include "school/forms/grading/FormesScoCompetences.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"
#include "school/forms/structure/FormesScoMaquettesReleves.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/ServicesCompetencesEssai.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_Mention.h"
#include "school/interfaces/grading/ServiceSco_ModeleTravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/structure/ServiceSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/queries/grading/RequetesSousItem.h"

namespace tessaron {
namespace formes_competences {
using namespace essai;

// The base's default header, made once: the layouts name it.
uint32_t EnteteParDefaut(TBaseXiSco* ABase) {
  // A zero number means that no default header exists yet. The new record's number is stored back
  // in the table, so the next call finds it and creates nothing: two layouts made one after the
  // other name the same header.
  TXiEntete* t = ABase->XiEntete();
  if (t->NumeroEnteteParDefaut() == 0) {
    TypeEntete e;
    t->ValeursParDefaut(e);
    t->SetNumeroEnteteParDefaut(t->CreerArticle(e));
  }
  return t->NumeroEnteteParDefaut();
}

// Creations go straight to the tables.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceMaquetteReleve,
                       public TNonApplicable_IServiceModeleTravailAFaire,
                       public TNonApplicable_IServiceNiveauDAcquisition,
                       public TNonApplicable_IServicePeriodeNotation {
 public:
  // One object answers for four interfaces. It overrides the creations, and the TNonApplicable_
  // bases supply the rest. The using declarations below matter because a Creer or CreerSurModele
  // declared in this class hides every base overload of that name.
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceMaquetteReleve, IServiceModeleTravailAFaire, IServiceNiveauDAcquisition,
                IServicePeriodeNotation)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using IServiceModeleTravailAFaire::CreerSurModele;
  using IServiceNiveauDAcquisition::CreerSurModele;
  using TNonApplicable_IServiceNiveauDAcquisition::Creer;
  // Templates (same signature as the distinctions' and natures': see below).
  void Creer(const UString& l, uint32_t& n) override {
    TypeMaquetteReleve r;
    B->XiMaquetteReleve()->ValeursParDefaut(r);
    r.Libelle = l;
    // Only a zero is replaced, so a header already chosen by ValeursParDefaut stays.
    if (r.NumeroEntete == 0) r.NumeroEntete = EnteteParDefaut(B);
    n = B->XiMaquetteReleve()->CreerArticle(r);
  }
  void Creer(uint32_t p, const UString& l, const TypeGenreTravailAFaire& g, uint32_t& n) override {
    // This record starts from the type's own initial values, without a call to ValeursParDefaut. A
    // p of 0 makes a shared model, and any other number makes it that teacher's own.
    TypeModeleTravailAFaire r;
    r.NumeroProfesseur = p;
    r.Libelle = l;
    r.GenreTAF = g;
    n = B->XiModeleTravailAFaire()->CreerArticle(r);
  }
  void CreerSurModele(TypeNiveauDAcquisition& a, uint32_t& n) override {
    // The creation works on a copy, so the caller's record stays as it was passed, whatever
    // CreerArticle writes into the one it receives.
    TypeNiveauDAcquisition r = a;
    n = B->XiNiveauDAcquisition()->CreerArticle(r);
  }
  void Creer(const UString& l, const UString& a, const TypeGenreNotation& g,
             const TypeNotationTrimestrielle& t, const TypeNotationSemestrielle& s, bool m,
             uint32_t& n) override {
    TypePeriodeNotation r;
    B->XiPeriodeNotation()->ValeursParDefaut(r);
    r.Libelle = l;
    r.Abreviation = a;
    // The braces fill the fields by position: the kind of marking first, then the term choice,
    // then the semester choice. Changing the order of the fields in the type would change what is
    // stored here.
    r.InfosPeriodeNotation = {g, t, s};
    r.Modifiable = m;
    n = B->XiPeriodeNotation()->CreerArticle(r);
  }
  // This pointer is borrowed and is not freed here, so the base must outlive the service.
  TBaseXiSco* B;
};

// IServiceMention and IServiceNature share their signature: one object each.
template <class I, class TTable, class TBase = I>
class TServiceLibelle : public TObjetInterfacable, public virtual TBase {
 public:
  TS_CLASSE(TServiceLibelle, TObjetInterfacable)
  TS_INTERFACES(I)
  explicit TServiceLibelle(TTable* ATable) : TObjetInterfacable(true), T(ATable) {}
  void Creer(const UString& l, uint32_t& n) override {
    // Only the label is set. The other fields keep the record's initial values unless the table
    // fills them on creation, as it does for the order of a nature.
    typename TTable::TypeEnregistrement r;
    r.Libelle = l;
    n = T->CreerArticle(r);
  }
  TTable* T;
};

// Invoquer is empty, so a call that goes through serialisation has no effect and returns nothing.
// The proxy is useful here only for the service object handed to it through SetService.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Before each test this fixture gives the base a list of proxies, behind which stand services that
// write straight to its tables. The members are built before the constructor's body runs, so the
// services already exist when they are added to the list.
class FormesCompetences : public DossierEssai {
 protected:
  FormesCompetences() {
    // The same object is listed under four identifiers, each time through its
    // IServiceMaquetteReleve part. Code that wants another of the four has to ask the object for
    // that interface and must not cast the stored pointer directly.
    for (const TGUID& g : {IServiceMaquetteReleve::IID, IServiceModeleTravailAFaire::IID,
                           IServiceNiveauDAcquisition::IID, IServicePeriodeNotation::IID})
      Ajouter(g, IPtr<IInterface>(static_cast<IServiceMaquetteReleve*>(Services.get())));
    Ajouter(IServiceMention::IID, IPtr<IInterface>(static_cast<IServiceMention*>(Mentions.get())));
    Ajouter(IServiceNature::IID, IPtr<IInterface>(static_cast<IServiceNature*>(Natures.get())));
    // The base receives the address of the list, not a list of its own, so Proxies has to stay in
    // place for as long as the base may use it.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order, so Proxies goes before b. Without this call the base
  // would still hold the address of a destroyed list during its own destruction.
  ~FormesCompetences() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }
  void Ajouter(const TGUID& g, IPtr<IInterface> s) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
    p->SetService(std::move(s));
    Proxies.AjouterProxy(p);
  }
  // Ranks run from 1 to NbArticles() inclusive, whereas the vector starts at 0: element 0 of the
  // result is the record of rank 1. The record x is new on each pass, so nothing carries over from
  // one article to the next.
  template <class T, class TTable>
  static std::vector<T> Articles(TTable* t) {
    std::vector<T> r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      T x;
      t->Lire(t->NumeroDeRang(i), x);
      r.push_back(x);
    }
    return r;
  }

  // The base must stay the first member: the services and the tables they write to are taken from
  // b.Xi() while the later members are being initialised.
  TBaseFormesScoEssai b;
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  IPtr<TServiceLibelle<IServiceMention, TXiMention, TNonApplicable_IServiceMention>> Mentions =
      Nouveau<TServiceLibelle<IServiceMention, TXiMention, TNonApplicable_IServiceMention>>(
          b.Xi()->XiMention());
  IPtr<TServiceLibelle<IServiceNature, TXiNature, TNonApplicable_IServiceNature>> Natures =
      Nouveau<TServiceLibelle<IServiceNature, TXiNature, TNonApplicable_IServiceNature>>(
          b.Xi()->XiNature());
  TListeProxiesServicesInvocables Proxies;
};

TEST_F(FormesCompetences, FormesSelonVersionEtProduit) {
  // The bounds in the form names are exclusive. PROGRESSION at 22.5 gets the form "Avant23", while
  // 23.0 gets the current one, and 19.9 gets none. The rows sit on both sides of such limits, so
  // moving a limit makes at least one of them fail.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"MAQUETTERELEVE", {20, 9, 0, 0}, PCV_MALVERO, u"TNetMaquetteReleveQrvAvant21_0_0_"},
      {u"MAQUETTERELEVE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetMaquetteReleveQrvAvant22_0_0_"},
      {u"MAQUETTERELEVE", {23, 9, 0, 0}, PCV_KIV, u"TNetMaquetteReleveAvant24_0_0_"},
      {u"MAQUETTERELEVE", {24, 0, 0, 0}, PCV_KIV, u"TNetMaquetteReleve"},
      {u"MAQUETTERELEVE", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"MENTION", {10, 0, 0, 0}, PCV_MALVERO, u"TNetMention"},
      {u"MENTION", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"ITEMLIVRETSCOLAIRE", {22, 9, 0, 0}, PCV_QT, nullptr},
      {u"PALIER", {20, 5, 0, 0}, PCV_NEBRIX, u"TNetPalierAvant21"},
      {u"PALIER", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetPalier"},
      {u"PALIER", {11, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"PERSONNELHISTORIQUE", {21, 9, 0, 0}, PCV_KIV, nullptr},
      {u"PROFESSEURHISTORIQUE", {16, 0, 0, 0}, PCV_KIV, u"TNetProfesseurHistorique"},
      {u"PROFESSEURHISTORIQUE", {15, 9, 0, 0}, PCV_KIV, nullptr},
      // Every product by version, MALVERO below 21 included.
      {u"PROGRESSION", {20, 5, 0, 0}, PCV_MALVERO, u"TNetProgressionAvant23"},
      {u"PROGRESSION", {22, 5, 0, 0}, PCV_KIV, u"TNetProgressionAvant23"},
      {u"PROGRESSION", {23, 0, 0, 0}, PCV_KIV, u"TNetProgression"},
      {u"PROGRESSION", {19, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"NOTEEXAMEN", {20, 9, 0, 0}, PCV_QT, nullptr},
  };
  for (const auto& c : LCas) {
    // The same base serves all the rows, and each call declares the forms again for the row's
    // version and product. The form therefore has to be looked up after this call, not once before
    // the loop.
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    // An ASSERT leaves the test at once, which is needed because f is dereferenced just below.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- MAQUETTERELEVE.

TEST(OrigineMaquetteReleve, StandardSansCasseNiEspaces) {
  // Spaces, tabs and line ends around the label are ignored, and so is case: "\tSTANDARD\r\n" is
  // the standard layout. Inside the label everything counts, so "Stand ard" and "Standard plus"
  // belong to the user, as does an empty label.
  struct TCas {
    const char16_t* Libelle;
    TypeOrigineCreationMaquetteReleve Origine;
  } LCas[] = {{u" standard ", OCMR_Pre_Standard}, {u"\tSTANDARD\r\n", OCMR_Pre_Standard},
              {u"Standard", OCMR_Pre_Standard},   {u"Standard plus", OCMR_Utilisateur},
              {u"Stand ard", OCMR_Utilisateur},   {u"", OCMR_Utilisateur}};
  for (const auto& c : LCas)
    EXPECT_EQ(OrigineMaquetteReleveDepuisLibelle(c.Libelle), c.Origine) << VersUtf8(c.Libelle);
}

TEST_F(FormesCompetences, MaquetteAvant21GardeLesValeursInitiales) {
  b.Nouvelle();
  b.Instancier(TypeVersion{20, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetMaquetteReleveQrvAvant21_0_0_>(u"MAQUETTERELEVE");
  ASSERT_NE(f, nullptr);
  // A record with its initial values is the reference: what the read has to ignore is compared
  // with it, so the test still holds if one of the initial values changes.
  const TypeMaquetteReleve LInitial;
  TypeNetMaquetteReleveQrvAvant21_0_0 s;
  s.Ident = 7;
  s.OrigineCreationNonLue = 0;
  s.Libelle = u" standard ";
  s.TitreReleve = u"Relevé";
  // Each of these fields gets the opposite of the initial value. If the conversion copied one of
  // them, the result would differ from LInitial; with equal values, a wrong copy would go
  // unnoticed.
  s.AfficherCadreAdresseNonLu = !LInitial.AfficherCadreAdresse;
  s.AfficherMoyenneGeneraleNonLu = !LInitial.AfficherMoyenneGenerale;
  s.AfficherClassementNonLu = !LInitial.AfficherClassement;
  s.NomSignataireNonLu = u"Autre";
  s.Moyennes.AfficherRetard = true;
  s.AfficherDestinataire = AD_AfficherNom;
  TypeMaquetteReleve m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  // The stored origin was 0, yet the layout comes out as the standard one: the origin is derived
  // from the label " standard ", spaces and case ignored.
  EXPECT_EQ(m.OrigineCreation, OCMR_Pre_Standard);
  EXPECT_EQ(m.TitreReleve, u"Relevé");
  EXPECT_TRUE(m.Moyennes.AfficherRetard);
  EXPECT_EQ(m.AfficherDestinataire, AD_AfficherNom);
  EXPECT_EQ(m.AfficherCadreAdresse, LInitial.AfficherCadreAdresse);
  EXPECT_EQ(m.AfficherMoyenneGenerale, LInitial.AfficherMoyenneGenerale);
  EXPECT_EQ(m.AfficherClassement, LInitial.AfficherClassement);
  EXPECT_EQ(m.NomSignataire, LInitial.NomSignataire);
  // These last three fields were not set in the stored record above, and they too must come out
  // with their initial values.
  EXPECT_EQ(m.TitreDevoirBareme, LInitial.TitreDevoirBareme);
  EXPECT_EQ(m.AfficherVilleEtabPrecedent, LInitial.AfficherVilleEtabPrecedent);
  EXPECT_EQ(m.Complements.AfficherCompetences, LInitial.Complements.AfficherCompetences);
}

TEST_F(FormesCompetences, MaquetteAvant22OrigineDuLibelleEtDestinataireHorsLimites) {
  b.Nouvelle();
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetMaquetteReleveQrvAvant22_0_0_>(u"MAQUETTERELEVE");
  ASSERT_NE(f, nullptr);
  TypeNetMaquetteReleveQrvAvant22_0_0 s;
  s.Ident = 3;
  // The stored origin contradicts the label on purpose. The label "Standard plus" must win, and it
  // gives a user's layout.
  s.OrigineCreationNonLue = 1;
  s.Libelle = u"Standard plus";
  // The stored form refers to a header by its identifier, not by its number in the table, hence
  // the detour through GetIdent. When the base holds no header, 0 is stored.
  s.IdentEntete = b.Xi()->XiEntete()->NbArticles() > 0
                      ? b.Xi()->XiEntete()->GetIdent(b.Xi()->XiEntete()->NumeroDeRang(1))
                      : 0;
  TypeMaquetteReleve m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.OrigineCreation, OCMR_Utilisateur);
  // An out-of-range display choice is an error of the read.
  s.AfficherDestinataire = 9;
  // A fresh error pointer is used, so that an error left by the first read cannot make this check
  // succeed.
  IPtr<IErreur> e2;
  f->ConvertirLecture(&s, &m, e2, 0);
  EXPECT_TRUE(e2);
}

// The forms declared again for each version, as no file read does: the base
// is not made new, which would leave it the converter dictionary of a read
// and declare the older forms' converters twice.
TEST_F(FormesCompetences, BaliseDuTitreReecriteAvant24Seulement) {
  // In the first row the whole title is replaced, not just the tag: "Notes " disappears and
  // "/<<Barème>>" remains. The same title read at 24.0 is untouched. The third row shows that the
  // tag is matched with its case, since "<<barèmegénéral>>" is left alone even at 23.5.
  struct TCas {
    TypeVersion Version;
    const char16_t* Titre;
    const char16_t* Attendu;
  } LCas[] = {{{23, 5, 0, 0}, u"Notes <<BarèmeGénéral>>", u"/<<Barème>>"},
              {{24, 0, 0, 0}, u"Notes <<BarèmeGénéral>>", u"Notes <<BarèmeGénéral>>"},
              {{23, 5, 0, 0}, u"Notes <<barèmegénéral>>", u"Notes <<barèmegénéral>>"}};
  // The layout's header, made here: a new base holds none.
  TypeEntete LEntete;
  b.Xi()->XiEntete()->ValeursParDefaut(LEntete);
  LEntete.Libelle = u"En-tête";
  const uint32_t LNumeroEntete = b.Xi()->XiEntete()->CreerArticle(LEntete);
  ASSERT_NE(LNumeroEntete, 0u);
  TXiMaquetteReleve* t = b.Xi()->XiMaquetteReleve();
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()) + " " + VersUtf8(c.Titre));
    // Each row creates a layout with the same label "Perso", and labels are unique in this table,
    // so the previous row's layout has to go first.
    t->Vider();
    TypeMaquetteReleve r;
    r.Libelle = u"Perso";
    r.TitreDevoirBareme = c.Titre;
    r.NumeroEntete = LNumeroEntete;
    t->CreerArticle(r);
    // The section is written at the program's version in every row and then read back as
    // c.Version. The writing is the same each time, so any difference in the title comes from the
    // read.
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    const std::vector<uint8_t> LSection = b.EcrireSection(u"MAQUETTERELEVE");
    t->Vider();
    b.Instancier(c.Version, PCV_NEBRIX);
    EXPECT_EQ(b.LireSection(u"MAQUETTERELEVE", LSection.data(), LSection.size()), u"");
    const auto LLues = Articles<TypeMaquetteReleve>(t);
    // The layout is looked up by its label, not by rank, so the test does not depend on how many
    // layouts the table holds after the read.
    const auto LPerso = std::find_if(LLues.begin(), LLues.end(), [](const TypeMaquetteReleve& m) {
      return m.Libelle == u"Perso";
    });
    ASSERT_NE(LPerso, LLues.end());
    EXPECT_EQ(LPerso->TitreDevoirBareme, c.Attendu);
    // Only the layout table was emptied. The header is still in the base, so the reference read
    // back has to lead to the same header number.
    EXPECT_EQ(LPerso->NumeroEntete, LNumeroEntete);
  }
}

// --- Initial records.

TEST_F(FormesCompetences, NouvelleBaseArticlesInitiaux) {
  // A teacher's own "Chapitre" does not stand in for the shared one.
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // This record has the label of a predefined model but a non-zero teacher number. Label and
  // teacher have to be compared together, or the shared "Chapitre" would be taken as already
  // present.
  TypeModeleTravailAFaire LPerso;
  LPerso.Libelle = u"Chapitre";
  LPerso.NumeroProfesseur = essai::TArticlesRequisEssai(b).Creer(b.Xi()->XiProfesseur());
  b.Xi()->XiModeleTravailAFaire()->CreerArticle(LPerso);
  // The false allows missing records to be created. With true the same call only looks for records
  // that already exist.
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);

  const auto LMentions = Articles<TypeMention>(b.Xi()->XiMention());
  ASSERT_EQ(LMentions.size(), 4u);
  EXPECT_EQ(LMentions[0].Libelle, u"Félicitations");
  EXPECT_EQ(LMentions[3].OrigineCreation, OCMent_Expl_AvertissementDeConduite);

  const auto LModeles = Articles<TypeModeleTravailAFaire>(b.Xi()->XiModeleTravailAFaire());
  // The six include the teacher's own "Chapitre" made above, so five shared models were added.
  ASSERT_EQ(LModeles.size(), 6u);
  int LChapitresPartages = 0;
  for (const auto& m : LModeles)
    if (m.Libelle == u"Chapitre" && m.NumeroProfesseur == 0) {
      ++LChapitresPartages;
      EXPECT_EQ(m.OrigineCreation, OCMTAF_Pre_Chapitre);
      EXPECT_EQ(m.GenreTAF, G1_AApprendre);
    }
  EXPECT_EQ(LChapitresPartages, 1);

  const auto LNatures = Articles<TypeNature>(b.Xi()->XiNature());
  ASSERT_EQ(LNatures.size(), 5u);
  // The origins of the predefined natures run from 1 to 5 in the order of their ranks, so the
  // record at index 0 has origin 1. Inserting a nature in the middle of either the enumeration or
  // the creation order breaks this match.
  for (size_t i = 0; i < LNatures.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(LNatures[i].OrigineCreation), i + 1);
  }

  TXiMaquetteReleve* t = b.Xi()->XiMaquetteReleve();
  ASSERT_NE(t->NumeroReleveStandard(), 0u);
  TypeMaquetteReleve r;
  t->Lire(t->NumeroReleveStandard(), r);
  EXPECT_EQ(r.Libelle, u"Standard");
  EXPECT_EQ(r.OrigineCreation, OCMR_Pre_Standard);

  const auto LNiveaux = Articles<TypeNiveauDAcquisition>(b.Xi()->XiNiveauDAcquisition());
  ASSERT_EQ(LNiveaux.size(), 8u);
  for (size_t i = 0; i < LNiveaux.size(); ++i)
    EXPECT_EQ(LNiveaux[i].Ordre, static_cast<int32_t>(i + 1));
  EXPECT_EQ(LNiveaux[1].Libelle, u"Acquis");
  EXPECT_TRUE(LNiveaux[1].ActifPour.Contient(tGVC_Item));
  EXPECT_FALSE(LNiveaux[0].ActifPour.Contient(tGVC_Item));
  // 65535 is 0x00FFFF, the colour that the next test expects for the fourth level, "En cours
  // d'acquisition".
  EXPECT_EQ(LNiveaux[3].Couleur, 65535);
}

// The eight predefined levels as a new base gets them, kept from deletion;
// a level's changes follow its own flag.
TEST_F(FormesCompetences, NiveauxDAcquisitionPredefinis) {
  b.Nouvelle();
  using V = TypeChoixValidationCompetence;
  // A level is offered only for the uses in its set. With e it serves evaluations alone, and with
  // tous it also serves items and competences.
  const V e{tGVC_Evaluation}, tous{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
  struct TAttendu {
    TypeOrigineCreationNiveauDAcquisition Origine;
    const char16_t* Libelle;
    const char16_t* Abreviation;
    TColor Couleur;
    V ActifPour;
    bool Modifiable;
  };
  // The rows are in the expected display order: the check below takes the index plus one as the
  // level's Ordre. A level added in the middle shifts all those after it.
  const TAttendu LAttendus[] = {
      {OCNDA_Expert, u"Expert", u"A+", 0x008000, e, true},
      {OCNDA_Acquis, u"Acquis", u"A", 0x008000, tous, false},
      {OCNDA_PresqueAcquis, u"Presque acquis", u"B", 0x008000, e, true},
      {OCNDA_EnCoursAcquisition, u"En cours d'acquisition", u"C", 0x00FFFF, e, true},
      {OCNDA_DebutAcquisition, u"Début d'acquisition", u"D", 0x00FFFF, e, true},
      {OCNDA_NonAcquis, u"Non acquis", u"N", 0x0000FF, tous, false},
      {OCNDA_Absent, u"Absent", u"Abs", 0xFFFFFF, tous, false},
      {OCNDA_NonEvalue, u"Non évalué", u"Ne", 0xFFFFFF, V{tGVC_Competence}, false},
  };
  TXiNiveauDAcquisition* t = b.Xi()->XiNiveauDAcquisition();
  ASSERT_EQ(t->NbArticles(), 8);
  for (size_t i = 0; i < std::size(LAttendus); ++i) {
    const TAttendu& a = LAttendus[i];
    // The level is found by its origin and not by its rank, so the check of Ordre that follows is
    // a real one and a level out of place is reported.
    const uint32_t n = t->ChercherParOrigine(a.Origine);
    ASSERT_NE(n, 0u) << i;
    const TypeNiveauDAcquisition& r = t->Article(n);
    EXPECT_EQ(r.Ordre, static_cast<int32_t>(i + 1)) << i;
    EXPECT_EQ(r.Libelle, a.Libelle) << i;
    EXPECT_EQ(r.Abreviation, a.Abreviation) << i;
    EXPECT_EQ(r.Couleur, a.Couleur) << i;
    EXPECT_TRUE(r.ActifPour == a.ActifPour) << i;
    EXPECT_EQ(r.Modifiable, a.Modifiable) << i;
    // The right to modify follows the record's own Modifiable flag, whereas deletion is refused
    // for all eight: "Expert" can be changed but not removed, and "Acquis" can be neither changed
    // nor removed.
    EXPECT_EQ(t->PeutModifier(n), a.Modifiable) << i;
    EXPECT_FALSE(t->PeutSupprimer(n)) << i;
  }
  EXPECT_EQ(t->GetNumeroNiveauAbsent(), t->ChercherParOrigine(OCNDA_Absent));
  // "Non évalué" is active for competences only, so it must not be offered in an evaluation.
  EXPECT_FALSE(t->EstActifPourEvaluation(t->GetNumeroNiveauNonEvalue()));
}

TEST_F(FormesCompetences, NatureCreeeRecoitLeNombreDArticles) {
  b.Nouvelle();
  TXiNature* t = b.Xi()->XiNature();
  // The count is taken before the creation, because the new nature is expected at the end: with
  // five natures in the table, its order is 6.
  const int32_t LAvant = t->NbArticles();
  TypeNature r;
  r.Libelle = u"Autre";
  const uint32_t n = t->CreerArticle(r);
  ASSERT_NE(n, 0u);
  t->Lire(n, r);
  EXPECT_EQ(r.Ordre, LAvant + 1);
}

// The unique index of names ignores case: a user's "STANDARD" is the
// standard layout, taken over instead of a second one refused.
TEST_F(FormesCompetences, LeStandardEnAutresLettresEstRepris) {
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TypeMaquetteReleve m;
  m.Libelle = u"STANDARD";
  // The layout needs a header even though it is created before the initial records, so the default
  // one is made here.
  m.NumeroEntete = EnteteParDefaut(b.Xi());
  const uint32_t LMaquette = b.Xi()->XiMaquetteReleve()->CreerArticle(m);
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  // The number has not changed: the user's record itself was marked as the standard layout. No new
  // record was made that would leave references to the old one behind.
  EXPECT_EQ(b.Xi()->XiMaquetteReleve()->NumeroReleveStandard(), LMaquette);
  EXPECT_EQ(b.Xi()->XiMaquetteReleve()->Article(LMaquette).OrigineCreation, OCMR_Pre_Standard);
  EXPECT_EQ(TCustomXi::NbArticles(b.Xi()->XiMaquetteReleve()), 1);
}

TEST_F(FormesCompetences, RechercheSeuleReprendLeStandardMaisPasLaNature) {
  // Declared as for a read at the program's version: the creators registered.
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TypeMaquetteReleve m;
  m.Libelle = u"Standard";
  m.NumeroEntete = EnteteParDefaut(b.Xi());
  const uint32_t LMaquette = b.Xi()->XiMaquetteReleve()->CreerArticle(m);
  TypeNature n;
  n.Libelle = u"Passage";
  const uint32_t LNature = b.Xi()->XiNature()->CreerArticle(n);
  TypePeriodeNotation p;
  b.Xi()->XiPeriodeNotation()->ValeursParDefaut(p);
  p.Libelle = u"Trimestre 1";
  p.Modifiable = true;
  const uint32_t LPeriode = b.Xi()->XiPeriodeNotation()->CreerArticle(p);
  // With true, existing records may be recognised but none is created. The layout named "Standard"
  // is taken over in this mode, while the nature named "Passage" keeps its user origin: the rule
  // differs from one table to the other.
  b.Xi()->TraiterArticlesInitiaux(nullptr, true);
  b.Xi()->XiMaquetteReleve()->Lire(LMaquette, m);
  EXPECT_EQ(m.OrigineCreation, OCMR_Pre_Standard);
  EXPECT_EQ(b.Xi()->XiMaquetteReleve()->NumeroReleveStandard(), LMaquette);
  b.Xi()->XiNature()->Lire(LNature, n);
  EXPECT_EQ(n.OrigineCreation, TypeOrigineCreationNature::OCN_Utilisateur);
  // Creation allowed: a user period "Trimestre 1" becomes the first one.
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  b.Xi()->XiPeriodeNotation()->Lire(LPeriode, p);
  EXPECT_EQ(p.OrigineCreation, OCPN_Pre_Trimestre1);
  // The index counts from 0, so 0 stands for the first term. The number found is the one the
  // user's period already had.
  EXPECT_EQ(b.Xi()->XiPeriodeNotation()->GetNumeroStd(0), LPeriode);
}

// --- PALIER, PROGRESSION.

TEST_F(FormesCompetences, PalierEtProgressionAnciensLusSansLeChampAjoute) {
  b.Nouvelle();
  b.Instancier(TypeVersion{20, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetPalierAvant21>(u"PALIER");
  ASSERT_NE(f, nullptr);
  TypeNetPalierAvant21 s;
  s.Ident = 4;
  s.Code = u"P3";
  s.Ordre = 3;
  TypePalier m;
  // This leftover value shows that the conversion clears the field. The older form does not carry
  // it, and a record reused for several reads must not keep the value of the one before.
  m.IdLPC = u"reste";
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.Code, u"P3");
  EXPECT_EQ(m.Ordre, 3);
  EXPECT_TRUE(m.IdLPC.empty());

  // A base of its own: a base is declared once per read.
  TBaseFormesScoEssai b2;
  b2.Instancier(TypeVersion{22, 5, 0, 0}, PCV_KIV);
  auto* g = b2.Forme<TNetProgressionAvant23>(u"PROGRESSION");
  ASSERT_NE(g, nullptr);
  TypeNetProgressionAvant23 sp;
  sp.Ident = 2;
  sp.Titre = u"Fractions";
  TypeProgression mp;
  // As with the level above, the field starts at the value it must not end with: the older form
  // has no such flag, and the conversion has to set it to false.
  mp.EstPublic = true;
  IPtr<IErreur> ep;
  g->ConvertirLecture(&sp, &mp, ep, 1);
  EXPECT_EQ(mp.Titre, u"Fractions");
  EXPECT_FALSE(mp.EstPublic);
  // Required references: a progression without level nor subject is an error.
  EXPECT_TRUE(ep);
}

// --- The competence framework file.

TEST(FichierCompetences, LectureParNomEtParPosition) {
  // The sample nests its parts unevenly: levels and pillars sit inside grouping elements, and the
  // sub-item sits inside a Groupe within its competence. Each must still be attached to the right
  // parent. The order "x" is not a number, but reading does not reject it; the import is where
  // orders are judged.
  const std::string x =
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
      "<Socle><Paliers><Palier IDPalier=\"P3\" Libelle=\"Palier 3\" Ordre=\"3\"/></Paliers>"
      "<Piliers><PilierDeCompetence Code=\"INFCOM\" Libelle=\"Info\" Ordre=\"4\">"
      "<Lien IDPalier=\"P3\" LectureSeule=\"true\"><Element Ordre=\"1\" Libelle=\"E\">"
      "<Competence ID=\"C1\" Ordre=\"2\"><Groupe><SousItem Libelle=\"S\" "
      "Ordre=\"x\"/></Groupe></Competence>"
      "</Element></Lien></PilierDeCompetence></Piliers></Socle>";
  const TFichierCompetences f = TFichierCompetences::Lire(x);
  ASSERT_EQ(f.Paliers.size(), 1u);
  EXPECT_EQ(f.Paliers[0].IDPalier, u"P3");
  // An attribute missing from the file gives an empty text, not an error.
  EXPECT_TRUE(f.Paliers[0].IdLPC.empty());
  ASSERT_EQ(f.Piliers.size(), 1u);
  ASSERT_EQ(f.Piliers[0].Liens.size(), 1u);
  // Attributes are kept as the text found in the file, so "true" is not yet a boolean at this
  // stage.
  EXPECT_EQ(f.Piliers[0].Liens[0].LectureSeule, u"true");
  ASSERT_EQ(f.Piliers[0].Liens[0].Elements.size(), 1u);
  const auto& c = f.Piliers[0].Liens[0].Elements[0].Competences;
  ASSERT_EQ(c.size(), 1u);
  ASSERT_EQ(c[0].SousItems.size(), 1u);
  // The reader records whether the Code attribute was there at all, which the import needs in
  // order to propose a code for a sub-item that has none.
  EXPECT_FALSE(c[0].SousItems[0].AvecCode);
}

TEST(FichierCompetences, FichierIllisibleOuTropGrandRefuse) {
  // The Palier element is not closed before Socle ends, so the text is not well formed and the
  // whole read is refused; no partial result comes back.
  EXPECT_THROW(TFichierCompetences::Lire("<Socle><Palier></Socle>"), EConvertError);
  // The length is one more than the largest size accepted.
  const std::string LGrand(TFichierCompetences::KTailleMaximale + 1, ' ');
  EXPECT_THROW(TFichierCompetences::Lire(LGrand), EConvertError);
  // A missing file raises a different exception from unreadable content, so a caller can tell the
  // two cases apart.
  EXPECT_THROW(TFichierCompetences::LireFichier(u"/inexistant/competences.xml"),
               EFileNotFoundException);
}

TEST(FichierCompetences, EntiersDesAttributs) {
  // The whole text has to be a number, with an optional sign. "1 2" gives 0 and not 1, and
  // 99999999999, beyond the 32-bit maximum of 2147483647, gives 0 and not a truncated value. A
  // result of 0 can therefore mean either zero or unusable text.
  struct TCas {
    const char16_t* Texte;
    int32_t Attendu;
  } LCas[] = {{u"12", 12}, {u"-3", -3}, {u"+4", 4},         {u"", 0},
              {u"x", 0},   {u"1 2", 0}, {u"99999999999", 0}};
  for (const auto& c : LCas) EXPECT_EQ(EntierDepuisTexte(c.Texte), c.Attendu) << VersUtf8(c.Texte);
}

// This fixture imports a framework given as text into a base of its own. The tests first place
// records with the small creators, then run one or more importers on the same base and look at the
// tables and at the journal of service calls.
class ImportateurCompetences : public DossierEssai {
 protected:
  uint32_t Palier(const char16_t* ACode, int32_t AOrdre) {
    TypePalier r;
    r.Code = r.Libelle = ACode;
    r.Ordre = AOrdre;
    return b.Xi()->XiPalier()->CreerArticle(r);
  }
  // By default the pillar counts as the user's own. ADepuisXML marks it as having come from a
  // framework file.
  uint32_t Pilier(const char16_t* ACode, int32_t AOrdre, bool ADepuisXML = false) {
    TypePilierDeCompetence r;
    r.Code = ACode;
    r.Ordre = AOrdre;
    r.DepuisXML = ADepuisXML;
    return b.Xi()->XiPilierDeCompetence()->CreerArticle(r);
  }
  template <class T, class TTable>
  static T Lire(TTable* t, uint32_t n) {
    T r;
    t->Lire(n, r);
    return r;
  }
  // The result is 0 when no pillar has this code, and the tests use that to check that a pillar is
  // absent.
  uint32_t ParCode(const char16_t* ACode) {
    TXiPilierDeCompetence* t = b.Xi()->XiPilierDeCompetence();
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (Lire<TypePilierDeCompetence>(t, t->NumeroDeRang(i)).Code == ACode)
        return t->NumeroDeRang(i);
    return 0;
  }
  // Each call parses the text again and makes a new importer on the same base, so settings such as
  // Force or AOlderOrdreWins do not pass from one importer to the next.
  IPtr<TImportateurCompetences> Importateur(const std::string& AXml) {
    return Nouveau<TImportateurCompetences>(b.Xi(), TFichierCompetences::Lire(AXml));
  }

  TBaseFormesScoEssai b;
  // S is built from b, then Services and Journal point into S. These four members must keep this
  // order, or the last two would refer to an object that is not yet built.
  TServicesCompetencesBase S{b.Xi()};
  TServicesCompetencesEssai* Services = S.Paliers.get();
  std::vector<std::string>& Journal = S.Journal;

  // The rows of a table that AGarder keeps.
  template <class TTable, class F>
  static std::vector<typename TTable::TypeEnregistrement> Rangees(TTable* t, F AGarder) {
    // A record is kept only if it could be read and AGarder accepts it. The result follows the
    // ranks of the table, not the order of its records' Ordre field.
    std::vector<typename TTable::TypeEnregistrement> r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      typename TTable::TypeEnregistrement x;
      if (t->Lire(t->NumeroDeRang(i), x) && AGarder(x)) r.push_back(x);
    }
    return r;
  }
  // The sub-item of that identifier (default record when none).
  TypeSousItem SousItem(const char16_t* AId) {
    // An unknown identifier gives a default record, whose Code is empty. An empty Code thus does
    // not prove that the sub-item exists; tests that expect one also check NumeroSousItem.
    auto r =
        Rangees(b.Xi()->XiSousItem(), [&](const TypeSousItem& x) { return x.IdSousItem == AId; });
    return r.empty() ? TypeSousItem() : r.front();
  }
  uint32_t NumeroSousItem(const char16_t* AId) {
    TXiSousItem* t = b.Xi()->XiSousItem();
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Article(t->NumeroDeRang(i)).IdSousItem == AId) return t->NumeroDeRang(i);
    return 0;
  }
  TypeRelationPalierPilierDeCompetence Relation(const char16_t* APilier) {
    // Only the first link of the pillar, by rank, is returned. That is enough for the frameworks
    // used here, where a pillar is linked to a single level.
    const uint32_t p = ParCode(APilier);
    auto r = Rangees(b.Xi()->XiRelationPalierPilierDeCompetence(),
                     [&](const TypeRelationPalierPilierDeCompetence& x) {
                       return x.NumeroPilierDeCompetence == p;
                     });
    return r.empty() ? TypeRelationPalierPilierDeCompetence() : r.front();
  }
};

TEST_F(ImportateurCompetences, OrdreDePalierPrisEchange) {
  // The user's level "A" already holds order 3, which the file wants for "P3". The order cannot be
  // held twice, so the importer goes through the exchange service: P3 gets 3 and "A" ends with an
  // order below -1.
  const uint32_t LAncien = Palier(u"A", 3);
  auto i = Importateur("<Socle><Palier IDPalier=\"P3\" Libelle=\"Palier 3\" Ordre=\"3\"/></Socle>");
  i->Force = true;
  i->ImporterPaliers();
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"EchangerOrdre"});
  TXiPalier* t = b.Xi()->XiPalier();
  ASSERT_EQ(t->NbArticles(), 2);
  // The table holds exactly two levels, so the one that is not LAncien is the one imported.
  const uint32_t LNouveau = t->NumeroDeRang(1) == LAncien ? t->NumeroDeRang(2) : t->NumeroDeRang(1);
  EXPECT_EQ(Lire<TypePalier>(t, LNouveau).Ordre, 3);
  EXPECT_TRUE(Lire<TypePalier>(t, LNouveau).DepuisXML);
  EXPECT_LT(Lire<TypePalier>(t, LAncien).Ordre, -1);
  // Not forced: a level from the file is left as it is.
  TypePalier r = Lire<TypePalier>(t, LNouveau);
  r.Libelle = u"Renommé";
  // The level now differs from the file. The second import, without Force, must leave the new
  // label alone even though the same importer wrote that level before.
  t->Modifier(LNouveau, r);
  i->Force = false;
  i->ImporterPaliers();
  EXPECT_EQ(Lire<TypePalier>(t, LNouveau).Libelle, u"Renommé");
}

TEST_F(ImportateurCompetences, NouveauxPiliersRepoussentLesAnciensEnNegatif) {
  // The file claims orders 1 and 2, which these pillars hold. They are moved to the opposite
  // values, -1 and -2, so they keep their relative place without blocking the new ones.
  const uint32_t a = Pilier(u"X", 1), c = Pilier(u"Y", 2);
  auto i = Importateur(
      "<Socle><PilierDeCompetence Code=\"MATH\" Ordre=\"1\"/><PilierDeCompetence "
      "Code=\"LANGFRANC\" "
      "Ordre=\"2\"/><PilierDeCompetence Code=\"Z\" Ordre=\"oups\"/></Socle>");
  // The value returned is the number of pillars in the file: three here, and the file has no level
  // at all.
  EXPECT_EQ(i->ImporterTout(3, false, 0), 3);
  TXiPilierDeCompetence* t = b.Xi()->XiPilierDeCompetence();
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, a).Ordre, -1);
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, c).Ordre, -2);
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, ParCode(u"MATH")).Ordre, 1);
  // The origin is derived from the code: "MATH" is one of the known pillars, while "Z" is not and
  // counts as the user's.
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, ParCode(u"MATH")).OrigineCreation, OCPIL_MATH);
  // An order that is not a number reads 0.
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, ParCode(u"Z")).Ordre, 0);
  EXPECT_EQ(Lire<TypePilierDeCompetence>(t, ParCode(u"Z")).OrigineCreation, OCPIL_Utilisateur);
  EXPECT_FALSE(i->Force);
}

TEST_F(ImportateurCompetences, PilierExistantSelonAOlderOrdreWins) {
  // The file asks for order 5 for MATH, and X already holds it. When the older order wins, X stays
  // at 5 and MATH takes the next one, 6. Otherwise MATH takes 5 and X moves to 6. In both cases
  // the existing MATH record is updated, label included, and no second one is made.
  for (bool LAncienGagne : {true, false}) {
    SCOPED_TRACE(LAncienGagne);
    b.Xi()->XiPilierDeCompetence()->Vider();
    const uint32_t LOccupant = Pilier(u"X", 5);
    const uint32_t LImporte = Pilier(u"MATH", 1);
    auto i = Importateur(
        "<Socle><PilierDeCompetence Code=\"MATH\" Libelle=\"Maths\" Ordre=\"5\"/></Socle>");
    i->AOlderOrdreWins = LAncienGagne;
    i->ImporterTout(3, false, 0);
    TXiPilierDeCompetence* t = b.Xi()->XiPilierDeCompetence();
    EXPECT_EQ(Lire<TypePilierDeCompetence>(t, LImporte).Libelle, u"Maths");
    EXPECT_EQ(Lire<TypePilierDeCompetence>(t, LImporte).Ordre, LAncienGagne ? 6 : 5);
    EXPECT_EQ(Lire<TypePilierDeCompetence>(t, LOccupant).Ordre, LAncienGagne ? 5 : 6);
  }
}

TEST_F(ImportateurCompetences, ImportCompletSupprimeCeQueLeFichierNaPas) {
  Palier(u"P9", 9);
  const uint32_t LAbsent = Pilier(u"Perso", 7);
  auto i = Importateur(
      "<Socle><Palier IDPalier=\"P3\" Ordre=\"3\"/><PilierDeCompetence Code=\"MATH\" "
      "Ordre=\"1\"/></Socle>");
  // The true asks for the deletion of what the file does not describe. The level "P9" and the
  // pillar "Perso" both go, although neither came from a file.
  i->ImporterTout(3, true, 1);
  EXPECT_EQ(b.Xi()->XiPalier()->NbArticles(), 1);
  EXPECT_EQ(b.Xi()->XiPilierDeCompetence()->NbArticles(), 1);
  EXPECT_FALSE(b.Xi()->XiPilierDeCompetence()->ArticleExiste(LAbsent));
}

TEST_F(ImportateurCompetences, LieASaBaseEtOublieQuandElleEstLiberee) {
  const UString LChemin = CheminU("competences.xml");
  Ecrire("competences.xml", "<Socle><Palier IDPalier=\"P3\" Ordre=\"3\"/></Socle>");
  TImportateurCompetenceFactrory::CheminFichier() = LChemin;
  // This reference is declared outside the block, so the first importer is still held when its
  // base is freed.
  IPtr<TImportateurCompetences> LPremier;
  {
    TBaseFormesScoEssai b1;
    LPremier = TImportateurCompetenceFactrory::GetImportateurCompetence(b1.Xi(), true, false);
    ASSERT_TRUE(LPremier);
    EXPECT_TRUE(LPremier->AOlderOrdreWins);
    // The same base gives back the same importer, and the flags of the later call are applied to
    // it: the second argument is AOlderOrdreWins and the third is Force.
    EXPECT_EQ(TImportateurCompetenceFactrory::GetImportateurCompetence(b1.Xi(), false, true),
              LPremier);
    EXPECT_TRUE(LPremier->Force);
    TBaseFormesScoEssai b2;
    IPtr<TImportateurCompetences> LSecond =
        TImportateurCompetenceFactrory::GetImportateurCompetence(b2.Xi(), false, false);
    ASSERT_TRUE(LSecond);
    EXPECT_NE(LSecond, LPremier);
    EXPECT_EQ(LSecond->Base(), b2.Xi());
  }
  // Both bases are freed: a later call for a new base makes a new importer.
  TBaseFormesScoEssai b3;
  IPtr<TImportateurCompetences> LTroisieme =
      TImportateurCompetenceFactrory::GetImportateurCompetence(b3.Xi(), false, false);
  ASSERT_TRUE(LTroisieme);
  EXPECT_EQ(LTroisieme->Base(), b3.Xi());
  // The path belongs to the factory and not to a base, so it would remain set for the tests that
  // follow.
  TImportateurCompetenceFactrory::CheminFichier().clear();
}

// Levels P3 and P4; the pillar "INFCOM" at P3 with a sub-item without a code
// and one with; the pillar "P8" at P4.
constexpr const char* KSocle = R"(<Socle>
<Palier IDPalier="P3" Libelle="Palier 3" Ordre="3"/>
<Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
<PilierDeCompetence Code="INFCOM" Libelle="Info" Ordre="4">
 <Lien IDPalier="P3" LectureSeule="true" ReferenceBO="BO" IdLPC="L1" CodeNOTANET="N1">
  <Element Ordre="1" Libelle="E1" CodeReference="R1">
   <Competence ID="C1" Ordre="1" LibelleEtendu="Comp 1" IdLPC="LC1">
    <SousItem Libelle="S1" Ordre="1" ID="S1"/>
    <SousItem Libelle="S2" Code="X.2" Ordre="2" Optionnel="true" ID="S2"/>%s
   </Competence>
  </Element>
 </Lien>
</PilierDeCompetence>%s
</Socle>)";
// This link has no LectureSeule attribute and its sub-item has no Code, so the pillar also serves
// to check what the import does when they are missing.
constexpr const char* KPilierP8 = R"(
<PilierDeCompetence Code="P8" Libelle="Huit" Ordre="8">
 <Lien IDPalier="P4"><Element Ordre="1" Libelle="E8">
  <Competence ID="C8" Ordre="1" LibelleEtendu="Comp 8"><SousItem Libelle="T1" Ordre="1" ID="T1"/></Competence>
 </Element></Lien>
</PilierDeCompetence>)";
constexpr const char* KSousItemS3 = R"(
    <SousItem Libelle="S3" Code="X.3" Ordre="3" ID="S3"/>)";

// KSocle with AEnPlus among C1's sub-items, with or without the pillar "P8".
std::string Socle(const char* AEnPlus = "", bool AAvecP8 = true) {
  // The two markers are replaced in the order in which they appear: the first stands among C1's
  // sub-items, the second after the pillar. AEnPlus must not contain the marker itself, or the
  // second search would find it there and put the pillar inside the competence.
  std::string r = KSocle;
  r.replace(r.find("%s"), 2, AEnPlus);
  r.replace(r.find("%s"), 2, AAvecP8 ? KPilierP8 : "");
  return r;
}

TEST_F(ImportateurCompetences, ImportCompletCreeLiensElementsCompetencesEtSousItems) {
  EXPECT_EQ(Importateur(Socle())->ImporterTout(3, false, 0), 2);
  const TypeRelationPalierPilierDeCompetence r = Relation(u"INFCOM");
  EXPECT_TRUE(r.LectureSeule);
  EXPECT_TRUE(r.DepuisXML);
  EXPECT_TRUE(r.AvecSousItems);
  // The link itself gives no order in the file. The 4 comes from the pillar's own Ordre.
  EXPECT_EQ(r.OrdreDansPalier, 4);
  EXPECT_EQ(r.ReferenceBO, u"BO");
  EXPECT_EQ(r.IdLPC, u"L1");
  EXPECT_EQ(r.CodeNOTANET, u"N1");
  EXPECT_FALSE(Relation(u"P8").LectureSeule);
  const auto c = Rangees(b.Xi()->XiCompetence(),
                         [](const TypeCompetence& x) { return x.IdCompetence == u"C1"; });
  ASSERT_EQ(c.size(), 1u);
  // The competence's label is taken from the attribute LibelleEtendu, not from one named Libelle.
  EXPECT_EQ(c[0].Libelle, u"Comp 1");
  EXPECT_EQ(c[0].IdLPC, u"LC1");
  // A competence does not name its pillar directly: it names its element, and the element names
  // the pillar. Both steps are followed here.
  const TypeElementPilierDeCompetence e =
      b.Xi()->XiElementPilierDeCompetence()->Article(c[0].NumeroElementPilierDeCompetence);
  EXPECT_EQ(e.Libelle, u"E1");
  EXPECT_EQ(e.NumeroPilierDeCompetence, ParCode(u"INFCOM"));
  // Under "INFCOM" a sub-item without a code gets the proposed one.
  EXPECT_EQ(SousItem(u"S1").Code, u"INFCOM.1");
  EXPECT_EQ(SousItem(u"S2").Code, u"X.2");
  EXPECT_TRUE(SousItem(u"S2").Optionnel);
  EXPECT_EQ(SousItem(u"S2").Ordre, 2);
  EXPECT_TRUE(SousItem(u"S1").EstReferenceParBO);
  // Elsewhere it has none; under "P8" nothing is referenced by the texts.
  EXPECT_NE(NumeroSousItem(u"T1"), 0u);
  EXPECT_TRUE(SousItem(u"T1").Code.empty());
  EXPECT_FALSE(SousItem(u"T1").EstReferenceParBO);
}

TEST_F(ImportateurCompetences, ReimportAvecSuppressionGardeCeQueLeFichierDecrit) {
  // The second pass runs with the first one's records in place. The file holds three sub-items,
  // S1, S2 and T1, so a count of six would mean that they were created again and not recognised.
  for (int k = 0; k < 2; ++k) Importateur(Socle())->ImporterTout(3, true, 0);
  EXPECT_EQ(b.Xi()->XiSousItem()->NbArticles(), 3);
  // Sub-items without a code are found again, their code kept.
  EXPECT_EQ(SousItem(u"S1").Code, u"INFCOM.1");
  // "P8", from the file and not national, is left as it is: neither it nor
  // what it holds is deleted.
  EXPECT_NE(NumeroSousItem(u"T1"), 0u);
  EXPECT_NE(ParCode(u"P8"), 0u);
  // The count of records alone would not reveal one deleted and then created again. The journal
  // does, since it keeps each deletion asked of the services.
  EXPECT_EQ(std::count_if(Journal.begin(), Journal.end(),
                          [](const std::string& x) { return x.starts_with("Supprimer"); }),
            0)
      << testing::PrintToString(Journal);
}

TEST_F(ImportateurCompetences, ImportCompletSupprimeRelationsEtSousItemsAbsents) {
  Importateur(Socle())->ImporterTout(3, true, 0);
  TypeSousItem u;
  // The user's sub-item is put in the same competence as S2, which the file still describes, so it
  // is judged by itself and does not simply go with a deleted parent.
  u.NumeroCompetence = SousItem(u"S2").NumeroCompetence;
  u.Libelle = u"Perso";
  u.IdSousItem = u"U1";
  b.Xi()->XiSousItem()->CreerArticle(u);
  // The journal is emptied so that the count at the end covers the second import alone.
  Journal.clear();
  // Without S1 and the pillar "P8": the user's own sub-item goes too.
  std::string LSansS1 = Socle("", false);
  // The text is cut from the start of S1's tag to the start of S2's, which removes S1 whole and
  // leaves well-formed XML.
  LSansS1.erase(
      LSansS1.find("<SousItem Libelle=\"S1\""),
      LSansS1.find("<SousItem Libelle=\"S2\"") - LSansS1.find("<SousItem Libelle=\"S1\""));
  Importateur(LSansS1)->ImporterTout(3, true, 0);
  EXPECT_EQ(NumeroSousItem(u"S1"), 0u);
  EXPECT_EQ(NumeroSousItem(u"U1"), 0u);
  EXPECT_NE(NumeroSousItem(u"S2"), 0u);
  EXPECT_EQ(ParCode(u"P8"), 0u);
  // Only the link of "P8" is deleted. The pillar "INFCOM" is still in the file, so its link must
  // stay.
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Supprimer relation"), 1);
}

TEST_F(ImportateurCompetences, ModesDesSousItems) {
  // Mode 0 loads the sub-items. Mode 1 loads them unless a pupil's result already uses one: with a
  // result on S1 the new S3 stays out, and without it S3 comes in. Mode 2 does not load them, so
  // starting from empty tables there are none at all.
  struct TCas {
    int32_t Mode;
    bool Existants, Resultat, S3Charge, AvecSousItems;
  } LCas[] = {{0, true, true, true, true},
              {1, true, true, false, true},
              {1, true, false, true, true},
              {2, true, false, false, true},
              {2, false, false, false, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Mode << c.Existants << c.Resultat);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             b.Xi()->XiPalier(), b.Xi()->XiPilierDeCompetence(),
             b.Xi()->XiRelationPalierPilierDeCompetence(), b.Xi()->XiElementPilierDeCompetence(),
             b.Xi()->XiCompetence(), b.Xi()->XiSousItem(), b.Xi()->XiRelationEleveSousItem()})
      t->Vider();
    // This first import has no S3. Finding S3 later therefore proves that the second import loaded
    // the sub-items.
    if (c.Existants) Importateur(Socle())->ImporterTout(3, false, 0);
    if (c.Resultat) {
      // Only the sub-item matters here: written past the checks.
      TypeRelationEleveSousItem r;
      // S1 exists here because both rows that ask for a result also ask for existing records.
      // Without them the number would be 0.
      r.NumeroSousItem = NumeroSousItem(u"S1");
      b.Xi()->XiRelationEleveSousItem()->DoCreer(&r);
    }
    // A whole import with deletion: what is not loaded stays.
    Importateur(Socle(KSousItemS3))->ImporterTout(3, true, c.Mode);
    EXPECT_EQ(NumeroSousItem(u"S3") != 0, c.S3Charge);
    // S1 is present if it was there before, even when the sub-items are not loaded and deletion is
    // on, or if the second import loaded it.
    EXPECT_EQ(NumeroSousItem(u"S1") != 0, c.Existants || c.S3Charge);
    // The flag of the link tells whether it has sub-items: it stays true when they are merely left
    // alone and is false when none were ever loaded.
    EXPECT_EQ(Relation(u"INFCOM").AvecSousItems, c.AvecSousItems);
  }
}

// The messages of an error and of everything below it.
std::string Messages(IResultat* e) {
  // A null result gives an empty text, which also ends the recursion. An error's own message comes
  // before those of its children, each on a line of its own.
  if (!e) return {};
  std::string r = VersUtf8(e->GetMessage()) + "\n";
  for (const auto& x : e->GetResultats()) r += Messages(x.get());
  return r;
}

TEST_F(ImportateurCompetences, OrdreDeSousItemInvalideArreteLImport) {
  const std::string x =
      R"(<Socle><Palier IDPalier="P3" Ordre="3"/><PilierDeCompetence Code="MATH" Ordre="1">)"
      R"(<Lien IDPalier="P3"><Element Ordre="e"><Competence ID="C1" Ordre="c">)"
      R"(<SousItem Libelle="A" Ordre="x" ID="A"/></Competence></Element></Lien>)"
      R"(</PilierDeCompetence><PilierDeCompetence Code="Z" Ordre="2"/></Socle>)";
  // Three kinds of order are wrong or right here: "e" for the element and "c" for the competence
  // are tolerated, while "x" for the sub-item stops the import. "Z" comes last in the file to show
  // where the import stopped.
  auto i = Importateur(x);
  try {
    i->ImporterTout(3, true, 0);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'x' n'est pas une valeur entière correcte");
  }
  // Force has to be false again even though the import ended with an exception.
  EXPECT_FALSE(i->Force);
  // Element and competence orders that are no numbers read 0; "Z" was not
  // reached.
  ASSERT_EQ(b.Xi()->XiCompetence()->NbArticles(), 1);
  // What was created before the error remains in the base: the competence is there, with order 0.
  EXPECT_EQ(b.Xi()->XiCompetence()->Article(b.Xi()->XiCompetence()->NumeroDeRang(1)).Ordre, 0);
  EXPECT_EQ(Rangees(b.Xi()->XiElementPilierDeCompetence(),
                    [](const TypeElementPilierDeCompetence& e) { return e.Ordre == 0; })
                .size(),
            1u);
  EXPECT_EQ(ParCode(u"Z"), 0u);
  // As a post-read converter: an error of the read carrying the message.
  IPtr<IErreur> e;
  // The same importer runs again, this time through the converter's entry point. That one does not
  // let the exception out; it turns it into an error, whose text may be at any depth, hence the
  // recursive search.
  i->Convertir(e);
  EXPECT_NE(Messages(e.get()).find("'x' n'est pas une valeur entière correcte"), std::string::npos)
      << Messages(e.get());
}

TEST_F(ImportateurCompetences, CompetenceExistanteSelonAOlderOrdreWins) {
  const std::string LAvant = Socle("", false);
  std::string LApres = LAvant;
  // The 17 characters replaced are exactly ID="C1" Ordre="1", so only the competence's order
  // changes from 1 to 2 and the rest of the file is identical.
  LApres.replace(LApres.find("ID=\"C1\" Ordre=\"1\""), 17, "ID=\"C1\" Ordre=\"2\"");
  for (bool LAncienGagne : {true, false}) {
    SCOPED_TRACE(LAncienGagne);
    b.Xi()->XiCompetence()->Vider();
    Importateur(LAvant)->ImporterTout(3, false, 0);
    const uint32_t LC1 = b.Xi()->XiCompetence()->ChercherParIdCompetence(u"C1");
    TypeCompetence u;
    // The user's competence goes under the same element as C1, so that both compete for order 2.
    // C1 moves to 3 when the older order wins; otherwise C1 takes 2 and the user's moves to 3.
    u.NumeroElementPilierDeCompetence =
        b.Xi()->XiCompetence()->Article(LC1).NumeroElementPilierDeCompetence;
    u.IdCompetence = u"U";
    u.Ordre = 2;
    const uint32_t LU = b.Xi()->XiCompetence()->CreerArticle(u);
    auto i = Importateur(LApres);
    i->AOlderOrdreWins = LAncienGagne;
    i->ImporterTout(3, false, 0);
    EXPECT_EQ(b.Xi()->XiCompetence()->Article(LC1).Ordre, LAncienGagne ? 3 : 2);
    EXPECT_EQ(b.Xi()->XiCompetence()->Article(LU).Ordre, LAncienGagne ? 2 : 3);
  }
}

TEST_F(ImportateurCompetences, UnSeulPilierSansSuppression) {
  // The levels are made beforehand so that the links of the imported pillar have a level to refer
  // to.
  Palier(u"P3", 3);
  Palier(u"P4", 4);
  const uint32_t LPerso = Pilier(u"Perso", 9);
  auto i = Importateur(Socle());
  i->ImporterPilier(u"P8", 3);
  EXPECT_EQ(ParCode(u"INFCOM"), 0u);
  EXPECT_NE(ParCode(u"P8"), 0u);
  // Importing a single pillar deletes nothing: a pillar missing from the file stays, unlike in a
  // whole import with deletion.
  EXPECT_TRUE(b.Xi()->XiPilierDeCompetence()->ArticleExiste(LPerso));
  EXPECT_NE(NumeroSousItem(u"T1"), 0u);
  EXPECT_TRUE(Relation(u"P8").AvecSousItems);
  // Depth 1: the link and its elements, no competence.
  for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
           b.Xi()->XiSousItem(), b.Xi()->XiCompetence(), b.Xi()->XiElementPilierDeCompetence(),
           b.Xi()->XiRelationPalierPilierDeCompetence(), b.Xi()->XiPilierDeCompetence()})
    t->Vider();
  // The importer still holds the file it parsed, so it can import another pillar although the
  // tables have been emptied since.
  i->ImporterPilier(u"INFCOM", 1);
  EXPECT_NE(ParCode(u"INFCOM"), 0u);
  EXPECT_EQ(b.Xi()->XiCompetence()->NbArticles(), 0);
}

// The level-pillar links' tool, as the base's services make it: a local
// proxy; the pillar named reloaded from the program's file down to its
// sub-items (an edited one brought back to the file), no other pillar;
// false once no file can be read.
TEST_F(ImportateurCompetences, OutilDesLiensRechargeUnPilierDuFichier) {
  Palier(u"P3", 3);
  Palier(u"P4", 4);
  Ecrire("competences.xml", Socle());
  // The importer that may be remembered for this base is dropped before the path is set, so that
  // the next one reads from the new path.
  TImportateurCompetenceFactrory::ResetFImportateur(b.Xi());
  TImportateurCompetenceFactrory::CheminFichier() = CheminU("competences.xml");
  const std::vector<const TServiceInscrit*> LInscrits = ServicesInscrits();
  // The registered services are searched by class name, because the list gives no direct access to
  // a given one. The entry found then makes its proxy in the list of this test's services.
  const auto s = std::find_if(LInscrits.begin(), LInscrits.end(), [](const TServiceInscrit* x) {
    return x->Nom == u"TOutilsImportCompetences";
  });
  ASSERT_NE(s, LInscrits.end());
  (*s)->Fabrique(&S.Proxies, nullptr, b.Xi());
  EXPECT_TRUE(
      dynamic_cast<TProxyServiceLocal*>(S.Proxies.GetProxy(IOutilsImportCompetences::IID).get()));
  IPtr<IOutilsImportCompetences> o = ServiceRecense<IOutilsImportCompetences>(b.Xi());
  ASSERT_TRUE(o);

  EXPECT_TRUE(o->ImporterPilier(u"INFCOM"));
  EXPECT_NE(ParCode(u"INFCOM"), 0u);
  EXPECT_EQ(ParCode(u"P8"), 0u);
  // The number is taken before the edit and the second import, since it is the existing record
  // that gets modified and then brought back to the file's text.
  const uint32_t LS1 = NumeroSousItem(u"S1");
  ASSERT_NE(LS1, 0u);
  EXPECT_NE(NumeroSousItem(u"S2"), 0u);
  EXPECT_TRUE(Relation(u"INFCOM").AvecSousItems);
  TypeSousItem x = SousItem(u"S1");
  x.Libelle = u"Changé";
  b.Xi()->XiSousItem()->Modifier(LS1, x);
  EXPECT_TRUE(o->ImporterPilier(u"INFCOM"));
  EXPECT_EQ(SousItem(u"S1").Libelle, u"S1");

  // The importer is reset again before the path changes. Otherwise the one already loaded could go
  // on answering from the file it had read, and the missing file would not be noticed.
  TImportateurCompetenceFactrory::ResetFImportateur(b.Xi());
  TImportateurCompetenceFactrory::CheminFichier() = CheminU("absent.xml");
  EXPECT_FALSE(o->ImporterPilier(u"INFCOM"));
  TImportateurCompetenceFactrory::CheminFichier().clear();
}

TEST_F(ImportateurCompetences, SousItemsPermutesRetrouventLeurOrdreEtSontTraces) {
  Importateur(Socle("", false))->ImporterTout(3, false, 0);
  TXiSousItem* t = b.Xi()->XiSousItem();
  // Through a free rank: a rank is unique within its competence.
  for (auto [LId, LOrdre] : {std::pair{u"S1", 99}, std::pair{u"S2", 1}, std::pair{u"S1", 2}}) {
    // S1 goes from 1 to 99, S2 from 2 to 1, then S1 from 99 to 2. A direct swap would give both
    // sub-items the same rank for a moment, which the table does not accept.
    TypeSousItem r = SousItem(LId);
    r.Ordre = LOrdre;
    t->Modifier(NumeroSousItem(LId), r);
  }
  TTraceSimple* LTrace =
      new TTraceSimple(KTraceDebugCompetences, CheminU("debug.txt"), false, 1, false);
  LTrace->Activer(1);
  Importateur(Socle("", false))->ImporterTout(3, false, 0);
  // The trace is deleted before its file is opened below, so that what it wrote is complete when
  // it is read.
  delete LTrace;
  EXPECT_EQ(SousItem(u"S1").Ordre, 1);
  EXPECT_EQ(SousItem(u"S2").Ordre, 2);
  std::ifstream f(Chemin("debug.txt"));
  std::stringstream LTexte;
  LTexte << f.rdbuf();
  EXPECT_NE(LTexte.str().find("Sous-Item de même identifiant trouvé mais d'ordre différent"),
            std::string::npos)
      << LTexte.str();
}

TEST_F(ImportateurCompetences, ElementsSansPalierVontAuP3) {
  TypeElementPilierDeCompetence e;
  e.NumeroPilierDeCompetence = Pilier(u"X", 1);
  // A damaged base's element: written past the checks.
  const uint32_t n = b.Xi()->XiElementPilierDeCompetence()->DoCreer(&e);
  auto i = Importateur(R"(<Socle><Palier IDPalier="P3" Ordre="3"/></Socle>)");
  i->Force = true;
  i->ImporterPaliers();
  // The import created the only level in the table, so rank 1 is P3. The element had no level and
  // must now name this one.
  const uint32_t LP3 = b.Xi()->XiPalier()->NumeroDeRang(1);
  EXPECT_EQ(b.Xi()->XiElementPilierDeCompetence()->Article(n).NumeroPalier, LP3);
}

TEST_F(ImportateurCompetences, RequetesDesSousItems) {
  TRequetesSousItem* q = b.Xi()->RequetesSousItem();
  ASSERT_TRUE(q);
  const uint32_t LMath = Pilier(u"MATH", 1), LP3 = Palier(u"P3", 3), LP4 = Palier(u"P4", 4);
  // The proposed code joins the pillar's code and the next identifier of the sub-item table: after
  // 41 comes 42, hence "MATH.42". An unknown pillar raises an exception; no code without a prefix
  // is returned.
  b.Xi()->XiSousItem()->SetDernierIdent(41);
  EXPECT_EQ(q->ProposerCodeSousItem(LMath), u"MATH.42");
  EXPECT_THROW(q->ProposerCodeSousItem(LMath + 100), EExceptionArticleInexistant);
  // Elements, then items, then sub-items by rank, whatever the creation order.
  auto Element = [&](uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence r;
    r.NumeroPilierDeCompetence = LMath;
    r.NumeroPalier = APalier;
    r.Ordre = AOrdre;
    return b.Xi()->XiElementPilierDeCompetence()->CreerArticle(r);
  };
  auto Competence = [&](uint32_t AElement, int32_t AOrdre, const char16_t* AId) {
    TypeCompetence r;
    r.NumeroElementPilierDeCompetence = AElement;
    r.Ordre = AOrdre;
    r.IdCompetence = AId;
    return b.Xi()->XiCompetence()->CreerArticle(r);
  };
  auto Sous = [&](uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem r;
    r.NumeroCompetence = ACompetence;
    r.Ordre = AOrdre;
    // The identifier is built from the competence and the rank, which makes it distinct for each
    // sub-item as long as ranks stay below 100: competence 2 and rank 5 give "205".
    r.IdSousItem = r.Libelle = DepuisUtf8(std::to_string(ACompetence * 100 + AOrdre));
    return b.Xi()->XiSousItem()->CreerArticle(r);
  };
  // The element of order 2 is created before the one of order 1, and the competences below are
  // shuffled in the same way. A listing that merely followed the record numbers would therefore
  // come out in the wrong order.
  const uint32_t e2 = Element(LP3, 2), e1 = Element(LP3, 1), eAutre = Element(LP4, 1);
  const uint32_t c2 = Competence(e2, 1, u"a"), c1b = Competence(e1, 2, u"b"),
                 c1a = Competence(e1, 1, u"c"), cAutre = Competence(eAutre, 1, u"d");
  const uint32_t s1 = Sous(c1b, 2), s2 = Sous(c1b, 1), s3 = Sous(c2, 1), s4 = Sous(c1a, 5);
  // This sub-item belongs to the same pillar but to the level P4, so it must be missing from both
  // lists for P3.
  Sous(cAutre, 1);
  EXPECT_EQ(q->ListerCompetencesDuPilierEtPalier(LMath, LP3),
            (std::vector<uint32_t>{c1a, c1b, c2}));
  // Element 1 comes first: its competence c1a gives s4, then c1b gives s2 (order 1) before s1
  // (order 2). Element 2 follows with s3. The order 5 of s4 does not push it back, because the
  // competence counts before the sub-item.
  EXPECT_EQ(q->ListerSousItemsDuPilierEtPalier(LMath, LP3),
            (std::vector<uint32_t>{s4, s2, s1, s3}));
  // Used by results: a pupil's result names the sub-item.
  TRequetesSousItemEleve* u = b.Xi()->RequetesSousItemEleve();
  ASSERT_TRUE(u);
  // Only the sub-item matters here: written past the checks.
  TypeRelationEleveSousItem r;
  r.NumeroSousItem = s3;
  b.Xi()->XiRelationEleveSousItem()->DoCreer(&r);
  // The lists share s1 and differ only by s3, the one sub-item that has a result. One used
  // sub-item is enough for true, and an empty list gives false.
  const std::vector<uint32_t> LAvecS3{s1, s3}, LSansS3{s1, s2};
  EXPECT_TRUE(u->EstUnSousItemUtilise(LAvecS3));
  EXPECT_FALSE(u->EstUnSousItemUtilise(LSansS3));
  EXPECT_FALSE(u->EstUnSousItemUtilise({}));
}

}  // namespace formes_competences
}  // namespace tessaron
