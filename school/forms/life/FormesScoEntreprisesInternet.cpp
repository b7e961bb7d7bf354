// Stored forms of enterprises, enterprise functions and medical information
// items.
#include "school/forms/life/FormesScoEntreprisesInternet.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/InfosNetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/StructureTable.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoInternet.h"
#include "school/forms/people/FormesScoEntreprisesInternetOutils.h"
#include "school/interfaces/life/ServiceSco_InfoMedicale.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

// Reads stored enterprises, enterprise functions and medical items into memory records, fixing
// after conversion the fields whose name or type differs. An enterprise from a file below 22 also
// carries its responsible person, whom the old form hands to a converter found by name in the
// base's dictionary. The converter holds these persons by stored Ident and later turns each into a
// contact, so enterprises and contacts must be loaded before it runs. Medical items have a manager
// that finds or creates the predefined entries. The declaration functions tie each table to its
// forms, converter and manager.
TS_RESOURCESTRING(RS_ResponsableNonDesigne, u"<Non désigné>");

namespace {

// Checks the stored number before the cast and leaves AEnum untouched when it is refused. With 3
// values, 2 is converted and 3 returns false.
template <class E>
bool EnumerationDepuisCardinal(uint32_t AValeur, E& AEnum) {
  if (AValeur >= NombreValeursEnum<E>()) return false;
  AEnum = static_cast<E>(AValeur);
  return true;
}

}  // namespace

// --- ENTREPRISE.

void ReferencesEntreprise(std::vector<TReferenceStockee>& r) {
  // Shared by the current and the older enterprise form, so a reference added here applies to
  // both.
  r.push_back({.ChampIdent = u"IdentCoordonnees",
               .ChampNumero = u"NumeroCoordonnees",
               .Cible = &TXiCoordonnees::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentDomaineProfessionnel",
               .ChampNumero = u"NumeroDomaineProfessionnel",
               .Cible = &TXiDomaineProfessionnel::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentCompagnieAssurance",
               .ChampNumero = u"NumeroCompagnieAssurance",
               .Cible = &TXiCompagnieAssurance::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentSiegeSocial",
               .ChampNumero = u"NumeroSiegeSocial",
               .Cible = &TXiSiegeSocial::ClasseStatique()});
}

// The stored field is spelled Raisonsociale and the memory field RaisonSociale, so the name is
// copied by hand.
void TNetEntreprise::ApresConversionDepuisNet(const TypeNetEntreprise& s, TypeEntreprise& m,
                                              IPtr<IErreur>&, int32_t AMode) {
  m.RaisonSociale = s.Raisonsociale;
  if (AMode == 0) m.EstExtrait = true;
}

// Sets the enterprise's own fields first, then puts the responsible person aside for the
// converter. The early returns therefore lose the person's data at most, not the enterprise.
void TNetEntrepriseQRVAvant22_0_0::ApresConversionDepuisNet(
    const TypeNetEntrepriseQRVAvant22_0_0& s, TypeEntreprise& m, IPtr<IErreur>& e, int32_t AMode) {
  m.RaisonSociale = s.Raisonsociale;
  if (AMode == 0) m.EstExtrait = true;
  auto* LBase = dynamic_cast<TNetBase*>(GetOwner());
  TDictionnaireConvertisseurs* d = LBase ? LBase->GetConvertisseurs() : nullptr;
  // DeclarationEntreprise registers the converter for one product below version 22; in another
  // base the key is absent and the read ends here.
  if (!d || !d->ContainsKey(KNomConvertisseurResponsableEntreprise)) return;
  auto* c = dynamic_cast<TConvertisseurEntrepriseQrvAvant22_0_0*>(
      d->Get(KNomConvertisseurResponsableEntreprise).get());
  if (!c) return;
  TypeInfosResponsableEntreprise i;
  i.NumeroCiviliteResponsable =
      TraduireIdentEnNumero(GetBase()->GetTableDeClasse(TXiCivilite::ClasseStatique()),
                            s.IdentCiviliteResponsable, false, GetTable(), e);
  i.NumeroFonctionResponsable =
      TraduireIdentEnNumero(GetBase()->GetTableDeClasse(TXiFonctionEntreprise::ClasseStatique()),
                            s.IdentFonctionResponsable, false, GetTable(), e);
  i.NumeroCoordonnees = m.NumeroCoordonnees;
  i.Nom = s.NomResponsable;
  i.Prenom = s.PrenomResponsable;
  i.TelephoneFixeResponsable = s.TelephoneFixeResponsable;
  i.EmailResponsable = s.EmailResponsable;
  i.IndicatifMobileResponsable = s.IndicatifMobileResponsable;
  i.NumeroMobileReponsable = s.NumeroMobileReponsable;
  i.FaxResponsable = s.FaxResponsable;
  // The key is the stored Ident, which Convertir later resolves to a memory number. The record is
  // moved from and must not be read after this line.
  c->Ajouter(s.Ident, std::move(i));
}

// --- The responsible persons of older enterprises.

namespace {

// Trims before testing, so a text of two spaces counts as empty.
bool VideResponsable(UStringView ATexte) {
  return Rogner(ATexte).empty();
}

}  // namespace

// NumeroCoordonnees is left out of the test because it comes from the enterprise: a record with
// coordinates 12 and nothing else is still empty and yields no contact.
bool TypeInfosResponsableEntreprise::EstVide() const {
  return VideResponsable(Nom) && VideResponsable(Prenom) && NumeroCiviliteResponsable == 0 &&
         NumeroFonctionResponsable == 0 && VideResponsable(FaxResponsable) &&
         VideResponsable(EmailResponsable) && VideResponsable(TelephoneFixeResponsable) &&
         VideResponsable(IndicatifMobileResponsable) && VideResponsable(NumeroMobileReponsable);
}

// A null table gives 0, the same answer as no match, so Transferer goes on to create a contact.
uint32_t ChercherContactEntreprise(TXiMaitreDeStage* ATable, uint32_t AEntreprise, UStringView ANom,
                                   UStringView APrenom) {
  return ATable ? ATable->ChercherDansEntreprise(AEntreprise, ANom, APrenom, false) : 0;
}

void TConvertisseurEntrepriseQrvAvant22_0_0::Convertir(IPtr<IErreur>&) {
  TXiEntreprise* t = FBase->XiEntreprise();
  for (const auto& [LIdent, LInfos] : FInfos) {
    // The number is 0 when the table is missing or has no enterprise with this Ident; the person
    // is then skipped, as is an empty one.
    const uint32_t n = t ? t->GetNumeroParIdent(LIdent) : 0;
    if (n == 0 || LInfos.EstVide()) continue;
    // The try block sits inside the loop so that one failing enterprise does not stop those after
    // it.
    try {
      Transferer(n, LInfos);
    } catch (...) {
      TracerEchecArticleInitial(t, LIdent, MessageDe(std::current_exception(), u"?"));
    }
  }
}

void TConvertisseurEntrepriseQrvAvant22_0_0::Transferer(uint32_t AEntreprise,
                                                        const TypeInfosResponsableEntreprise& i) {
  IPtr<IServiceMaitreDeStage> s = ServiceRecense<IServiceMaitreDeStage>(FBase);
  if (!s) return;
  TXiMaitreDeStage* LContacts = FBase->XiMaitreDeStage();
  const uint32_t LContact = ChercherContactEntreprise(LContacts, AEntreprise, i.Nom, i.Prenom);
  // This fallback serves creation alone; the search above used the name as given. A person with a
  // blank name and a phone number becomes a contact called "<Non désigné>".
  const UString LNom =
      VideResponsable(i.Nom) ? Charger(RS_ResponsableNonDesigne) : UString(Rogner(i.Nom));
  if (LContact != 0) {
    TypeMaitreDeStage m;
    LContacts->Lire(LContact, m);
    // Both flags are set before the contact details are examined, so the contact becomes
    // responsible even when a return below leaves its details alone.
    if (!m.EstMaitreDeStage) s->ModifierEstMaitreDeStage(LContact, true);
    s->ModifierEstResponsableEntreprise(LContact, true);
    // Only the contact's empty fields take the responsible's values.
    TXiCoordonnees* c = FBase->XiCoordonnees();
    TypeCoordonnees k;
    if (!c || m.NumeroCoordonnees == 0 || !c->Lire(m.NumeroCoordonnees, k)) return;
    IPtr<IServiceCoordonnees> LCoordonnees = ServiceRecense<IServiceCoordonnees>(FBase);
    if (!LCoordonnees) return;
    bool LRempli = false;
    // Leaves the field alone when the contact already has a value or the old record has none to
    // give. Otherwise it stores the trimmed old value and notes that a write is needed.
    auto Remplir = [&](UString& AChamp, const UString& AValeur) {
      if (!VideResponsable(AChamp) || VideResponsable(AValeur)) return;
      AChamp = UString(Rogner(AValeur));
      LRempli = true;
    };
    Remplir(k.AutreTelephone, i.FaxResponsable);
    Remplir(k.Email, i.EmailResponsable);
    Remplir(k.TelephoneFixe, i.TelephoneFixeResponsable);
    Remplir(k.TelephonePortable.Indicatif, i.IndicatifMobileResponsable);
    Remplir(k.TelephonePortable.Numero, i.NumeroMobileReponsable);
    // One write covers all the filled fields, and none is made when nothing changed.
    if (LRempli) LCoordonnees->ModifierSurModele(m.NumeroCoordonnees, k);
    return;
  }
  TypeCoordonnees k;
  // The defaults come first so that the person's own values below override them.
  if (TXiCoordonnees* c = FBase->XiCoordonnees()) c->ValeursParDefaut(k);
  k.AutreTelephone = UString(Rogner(i.FaxResponsable));
  k.Email = UString(Rogner(i.EmailResponsable));
  k.TelephoneFixe = UString(Rogner(i.TelephoneFixeResponsable));
  k.TelephonePortable.Indicatif = UString(Rogner(i.IndicatifMobileResponsable));
  k.TelephonePortable.Numero = UString(Rogner(i.NumeroMobileReponsable));
  // Must follow the trimmed assignments: an address of two spaces is empty by now and gives no
  // permission. The same holds for SMS and the mobile number.
  k.EmailAutorise = !k.Email.empty();
  k.SMSAutorise = !k.TelephonePortable.Numero.empty();
  uint32_t LCree = 0;
  s->CreerAvecInfosCompletAuthDefaut(LNom, UString(Rogner(i.Prenom)), i.NumeroCiviliteResponsable,
                                     i.NumeroFonctionResponsable, AEntreprise, false, false, false,
                                     true, k, LCree);
}

// --- INFOMEDICALE.

void TNetInfoMedicale::ApresConversionDepuisNet(const TypeNetInfoMedicale& s, TypeInfoMedicale& m,
                                                IPtr<IErreur>& AErreur, int32_t) {
  // An out-of-range value is reported and leaves the memory field as it was. The code still goes
  // on to TypeInfo, so one record can report both fields.
  if (!EnumerationDepuisCardinal(s.OrigineCreation, m.OrigineCreation))
    ErreurConversionLecture(AErreur,
                            Format(RS_ValeurHorsBornesFormeSco,
                                   {UString(u"OrigineCreation"), int64_t{s.OrigineCreation}}));
  if (!EnumerationDepuisCardinal(s.TypeInfo, m.TypeInfo))
    ErreurConversionLecture(
        AErreur, Format(RS_ValeurHorsBornesFormeSco, {UString(u"TypeInfo"), int64_t{s.TypeInfo}}));
}

// The rows are handled in this order, and their origin, kind and label serve as search keys below.
// The size 23 is repeated in the header and must change with the rows.
const TInfoMedicalePredefinie KInfosMedicalesPredefinies[23] = {
    {OCIFM_Pre_Vaccin_Tetanos, u"Tétanos", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_BCG, u"BCG", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_HepatiteB, u"Hépatite B", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_ROR, u"ROR", IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_DTPolio, u"DTPolio", IFM_Vaccination, false},
    {OCIFM_Pre_Allergene_Arachide, u"Arachide", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Oeuf, u"Oeuf", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Lait, u"Lait", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Soja, u"Soja", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Poisson, u"Poisson", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Gluten, u"Gluten", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_FruitsCoques, u"Fruits à coques", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Crustaces, u"Crustacés", IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Acariens, u"Acariens", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Graminees, u"Graminées", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Pollens, u"Pollens", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Aspirine, u"Aspirine", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Chlore, u"Chlore", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Peniciline, u"Pénicilline", IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Cortisone, u"Cortisone", IFM_Allergie, false},
    {OCIFM_Pre_Restriction_Casher, u"Casher", IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Halal, u"Halâl", IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Vegetarien, u"Végétarien", IFM_Restriction, false},
};

namespace {

// For each predefined row, looks for an item by origin, then by kind and label, and creates one if
// both fail. The items obtained form the table's predefined list.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiInfoMedicale* t = FBaseXiSco->XiInfoMedicale();
    // Emptied first so that a second run does not list the same items twice.
    t->ViderPredefinis();
    for (const TInfoMedicalePredefinie& p : KInfosMedicalesPredefinies) {
      // The label plays no part here, so an item renamed since its creation is still recognised.
      uint32_t n =
          Chercher(t, [&](const TypeInfoMedicale& r) { return r.OrigineCreation == p.Origine; });
      if (n == 0 && !ARechercheSeule) {
        try {
          IPtr<IServiceInfoMedicale> s = ServiceRecense<IServiceInfoMedicale>(FBaseXiSco);
          // Adopts an existing item instead of doubling it: an allergy already called "Lait"
          // receives the predefined origin, while a restriction of that name does not match.
          n = Chercher(t, [&](const TypeInfoMedicale& r) {
            return r.TypeInfo == p.Genre && r.Libelle == p.Libelle;
          });
          if (n != 0) {
            if (s) s->ModifierOrigineCreation(n, p.Origine);
          } else if (s) {
            TypeInfoMedicale r;
            t->ValeursParDefaut(r);
            r.OrigineCreation = p.Origine;
            r.TypeInfo = p.Genre;
            r.Libelle = p.Libelle;
            r.Alimentaire = p.Alimentaire;
            s->CreerSurModele(r, n);
          }
        } catch (...) {
          TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
          // The exception may come after a number was found; resetting it keeps the failed item
          // out of the predefined list.
          n = 0;
        }
      }
      // Lies outside the creation branch, so a search-only run also rebuilds the list, from the
      // items found by origin.
      if (n != 0 && t->ArticleExiste(n)) t->AjouterPredefini(n);
    }
  }

 private:
  template <class F>
  static uint32_t Chercher(TXiInfoMedicale* t, F ACondition) {
    TypeInfoMedicale r;
    // Ranks start at 1. The first match in rank order wins, and unreadable records are passed
    // over.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && ACondition(r)) return n;
    }
    return 0;
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationEntreprise() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"ENTREPRISE", &TXiEntreprise::ClasseStatique(), &ConstruireForme<TNetEntreprise>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
    // Files below 22 are read through the older form, which alone knows the responsible person's
    // fields.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetEntrepriseQRVAvant22_0_0>}};
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      if (ABase.GetProduit() != PCV_MALVERO || !(ABase.GetVersion() < TypeVersion{22})) return;
      auto* b = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      // A converter already registered is kept together with the persons it holds. If the base is
      // of another class none is added, and the old form drops the persons.
      if (!b || ADictionnaire.ContainsKey(KNomConvertisseurResponsableEntreprise)) return;
      ADictionnaire.AjouterConvertisseur(
          KNomConvertisseurResponsableEntreprise,
          IPtr<IInterface>(Nouveau<TConvertisseurEntrepriseQrvAvant22_0_0>(b)));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationFonctionEntreprise() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"FONCTIONENTREPRISE", &TXiFonctionEntreprise::ClasseStatique(),
      &ConstruireForme<TNetFonctionEntreprise>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationInfoMedicale() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"INFOMEDICALE", &TXiInfoMedicale::ClasseStatique(), &ConstruireForme<TNetInfoMedicale>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                       TypeVersion{10, 0, 0, 0}));
    // The factory gives the table the manager that fills in its predefined items.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxInfoMedicale>(b);
    };
    return r;
  }();
  return d;
}

void AjouterDeclarationsEntreprisesInternet(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationEntreprise(), &DeclarationFonctionEntreprise(), &DeclarationInfoMedicale()})
    AListe.push_back(d);
  // Also appends the tables of the web-publication unit, so a caller that adds those itself would
  // list them twice.
  AjouterDeclarationsInternet(AListe);
}

}  // namespace tessaron
