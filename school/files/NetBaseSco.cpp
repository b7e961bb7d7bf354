// The school base's file base: its tables, parameters, converters and events.
#include "school/files/NetBaseSco.h"

#include <unordered_map>
#include <utility>

#include "database/CommandesModificationBase.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/NetXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/base/ConvertisseurReconstruireViolations.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/forms/FormesStockeesSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace {

// Ties a school base to the sections of its base file and picks the converters that an older file
// needs. SetBaseXi stores the typed base in FBaseXiSco, which the later steps share and which may
// be null. InstancierNetDonnees then declares the tables, adds the notification datum and
// registers the converters, in that order. VerifierVersion and InscrireConvertisseursBase walk the
// same converter table with the product and version of the file. The event subscription opens
// after construction and closes on the destruction event or, failing that, in BeforeDestruction.
TBaseXiSco* NBSBaseSco(TNetBaseSco& ABase) {
  return ABase.GetBaseXiSco();
}

// Shared maker for converters that take just the school base. Each instantiation has the signature
// of Creer, so the table can hold its address directly.
template <class T>
IPtr<IInterface> NBSConvertisseurSurBase(TNetBaseSco& ABase) {
  return IPtr<IInterface>(Nouveau<T>(NBSBaseSco(ABase)));
}

// Has its own maker because this converter also takes the product and version of the file.
IPtr<IInterface> NBSSuppressionArticlesVides(TNetBaseSco& ABase) {
  return IPtr<IInterface>(Nouveau<TConvertisseurSuppressionArticlesVidesObsoletes>(
      ABase.GetProduit(), NBSBaseSco(ABase), ABase.GetVersionFichier()));
}

// True for whatever version was read, yet InscrireConvertisseursBase still registers nothing when
// the file has the program's own version.
bool NBSToujours(TypeProduitCorvalis, const TypeVersion&) {
  return true;
}
bool NBSSousItemB2I(TypeProduitCorvalis p, const TypeVersion& v) {
  return p == PCV_MALVERO && v < TypeVersion{12, 0, 0, 11};
}
bool NBSAvant24(TypeProduitCorvalis, const TypeVersion& v) {
  return v < TypeVersion{24};
}
bool NBSAvant24_0_5_14(TypeProduitCorvalis, const TypeVersion& v) {
  return v < TypeVersion{24, 0, 5, 14};
}
bool NBSAvant22(TypeProduitCorvalis, const TypeVersion& v) {
  return v < VersionPhotosNetBaseSco();
}

// The parameter blocks in the order in which a school base creates them
// (their section order is CBlocsParametresNebrix's).
constexpr std::array<const char16_t*, CNombreBlocsParametresNebrix> KOrdreCreationBlocsNBS = {
    u"ABS",     u"PRMARCHV",    u"PRMARCHVMONO", u"BRE",  u"CTCT", u"DEP",       u"EXP",
    u"PGEP",    u"GRL",         u"ANNEE",        u"CALC", u"PCF",  u"PID",       u"IMP",
    u"LIBL",    u"MON",         u"NOT",          u"PRV",  u"PROP", u"RENCONTRE", u"RESS",
    u"PRMSAUV", u"PRMSAUVMONO", u"SIT",          u"STAT", u"PTA"};

// Compares the texts, not the pointers, and gives the block's place in the section order. An
// unknown label raises, because the caller uses the result directly as an array index.
int32_t NBSRangBloc(const char16_t* AEtiquette) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
    if (UStringView(CBlocsParametresNebrix[i].Etiquette) == UStringView(AEtiquette)) return i;
  throw EListError(u"Bloc de paramètres inconnu");
}

// The memory tables of a school base by the stored name that their class
// gives ("TXiVille" -> "VILLE"): the tables that this build declares without
// stored form still get a placeholder persistence.
std::unordered_map<UString, const TClasse*> NBSClassesParNomStocke(TBaseXi* ABase) {
  std::unordered_map<UString, const TClasse*> r;
  // Without a base the map is empty, and InstancierTables then leaves the tables without stored
  // form undeclared.
  if (!ABase) return r;
  for (TXiClientServeur_* t : ABase->Tables()) {
    if (!t) continue;
    UString n = t->Classe().Nom;
    if (n.starts_with(u"TXi")) n.erase(0, 3);
    for (char16_t& c : n)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    // When two tables reduce to the same name, emplace keeps the first. The map borrows the class
    // descriptors and does not own them.
    r.emplace(std::move(n), &t->Classe());
  }
  return r;
}

}  // namespace

// Registration order.
const std::array<TypeConvertisseurNetBaseSco, CNombreConvertisseursNetBaseSco>
    CConvertisseursNetBaseSco = {{
        {u"SuppressionArticlesVidesObsoletes", &NBSToujours, &NBSSuppressionArticlesVides},
        {u"ConvertisseurGestionAbsenceEleveOuverte", &NBSToujours,
         &NBSConvertisseurSurBase<TConvertisseurGestionAbsenceEleveOuverte>},
        {u"SousItemB2ISelonConsignesNov2010", &NBSSousItemB2I,
         &NBSConvertisseurSurBase<TConvertisseurSousItemB2ISelonConsignesNov2010>},
        {u"MiseAJourBrevet2013", &NBSAvant24,
         &NBSConvertisseurSurBase<TConvertisseurMiseAJourBrevet2013>},
        {u"MiseAJourBrevet2014", &NBSAvant24_0_5_14,
         &NBSConvertisseurSurBase<TConvertisseurMiseAJourBrevet2014>},
        {u"CreerFichiersExternesPourPhotosAvant22_0_0", &NBSAvant22,
         &NBSConvertisseurSurBase<TConvertisseurPhotosAvant22_0_0>, true},
        {u"C_Cvt_AbsenceFormatGEPAvant24", &NBSAvant24,
         &NBSConvertisseurSurBase<TConvertisseurAbsenceFormatGEPAvant24>},
        {u"C_Cvt_ReconstruireViolations", &NBSAvant24,
         &NBSConvertisseurSurBase<TConvertisseurReconstruireViolations>},
    }};

// FBaseXiSco stays null here: during the base constructor a virtual call would not yet reach this
// class's SetBaseXi.
TNetBaseSco::TNetBaseSco(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                         IPtr<IPersonnalisationNetBase> APersonnalisation,
                         TGestionnaireInvocateursMultiples* AGestionnaireNotif)
    : TNetBaseTrans(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                    AGestionnaireNotif) {}

void TNetBaseSco::AfterConstruction() {
  TNetBaseTrans::AfterConstruction();
  Ecouter(true);
}

void TNetBaseSco::BeforeDestruction() {
  TNetBaseTrans::BeforeDestruction();
  // The destruction event normally ended the subscription already.
  Ecouter(false);
  FBaseXiSco = nullptr;
}

void TNetBaseSco::Ecouter(bool AEcouter) {
  // FEcoute makes repeated calls harmless: a second subscription would deliver each event twice.
  if (AEcouter == FEcoute) return;
  TGestionnaireInvocateursMultiples* g = GetGestionnaireInvocateurs();
  // FEcoute is left as it was, so a later call can still subscribe once a manager exists.
  if (!g) return;
  auto LInvocateur = g->GetInvocateurMultipleType<TEvenementNetBase>();
  const auto LAbonne = TEvenementNetBase::De<&TNetBaseSco::SurEvenementNetBase>(this);
  if (AEcouter)
    LInvocateur->Abonner(LAbonne);
  else
    LInvocateur->Desabonner(LAbonne);
  FEcoute = AEcouter;
}

void TNetBaseSco::SetBaseXi(TBaseXi* ABaseXi) {
  // The cast gives null both for no base and for a base of the wrong class; the next test tells
  // them apart, before the parent is called, so a refused base changes nothing.
  auto* LSco = dynamic_cast<TBaseXiSco*>(ABaseXi);
  if (ABaseXi && !LSco) throw EInvalidCast(u"La base d'une base scolaire doit être une TBaseXiSco");
  TNetBaseTrans::SetBaseXi(ABaseXi);
  FBaseXiSco = LSco;
}

void TNetBaseSco::InstancierParametres() {
  TNetBaseTrans::InstancierParametres();
  if (!FBaseXiSco) return;
  // Made in their creation order, held in the order of the section.
  std::array<TNetParametresBase*, CNombreBlocsParametresNebrix> LBlocs{};
  // Until the blocks are handed over, this array is their sole holder, so a failure midway must
  // destroy those already made.
  try {
    for (const char16_t* LEtiquette : KOrdreCreationBlocsNBS) {
      const int32_t r = NBSRangBloc(LEtiquette);
      LBlocs[static_cast<size_t>(r)] = CreerBlocParametresNebrix(r, this, FBaseXiSco);
    }
  } catch (...) {
    for (TNetParametresBase* b : LBlocs)
      if (b) b->Detruire();
    throw;
  }
  // The blocks are asked for by rank and each slot is emptied as it is handed over, so a block has
  // one owner. The lambda refers to the local array and must not be kept after this method
  // returns.
  InstancierParametresBaseNebrix(
      this, FBaseXiSco, [&LBlocs](int32_t ARang, TNetBase*, TBaseXiSco*) {
        return std::exchange(LBlocs[static_cast<size_t>(ARang)], nullptr);
      });
}

void TNetBaseSco::InstancierNetDonnees() {
  TNetBaseTrans::InstancierNetDonnees();
  InstancierTables();
  AjouterNetDonnee(CreerNonCompte<TNetDonneeNotification>(
      this, FBaseXiSco ? FBaseXiSco->GestionnaireInvocateurs() : nullptr));
  // Comes last, so that the tables are declared before the converters are made on the base.
  InscrireConvertisseursBase();
}

void TNetBaseSco::InstancierTables() {
  std::unordered_map<UString, const TClasse*> LSansForme;
  // A separate flag is needed because an empty map is also a valid result; the memory tables are
  // walked at most once, and not at all if every table has a stored form.
  bool LSansFormeConnues = false;
  for (int32_t i = 0; i < CNombreTablesNetBaseSco; ++i) {
    const UString& LNom = NomTable(i);
    if (const TDeclarationTableStockee* d = DeclarationTableSco(LNom)) {
      InstancierTable(*this, *d);
      continue;
    }
    // No stored form yet: the table only hands out fresh Idents.
    if (!LSansFormeConnues) {
      LSansForme = NBSClassesParNomStocke(GetBaseXi());
      LSansFormeConnues = true;
    }
    const auto it = LSansForme.find(LNom);
    if (it != LSansForme.end()) CreerNetXi(nullptr, *it->second, 0, nullptr, LNom);
  }
}

void TNetBaseSco::InscrireConvertisseursBase() {
  TDictionnaireConvertisseurs* LDictionnaire = GetConvertisseurs();
  if (!LDictionnaire || !FBaseXiSco) return;
  // A file of the program's own version converts nothing.
  TypeVersion LProgramme;
  GetVersionProgramme(LProgramme);
  const TypeVersion LLue = GetVersionFichier();
  // Any difference counts, whether the file is older or newer; the row conditions then decide.
  if (LLue == LProgramme) return;
  for (const TypeConvertisseurNetBaseSco& c : CConvertisseursNetBaseSco) {
    if (!c.Creer || !c.Condition(GetProduit(), LLue) || LDictionnaire->ContainsKey(c.Nom)) continue;
    LDictionnaire->AjouterConvertisseur(c.Nom, c.Creer(*this));
  }
}

int32_t TNetBaseSco::VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                                     IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                                     const TypeVersion& AVersion) {
  const int32_t r =
      TNetBaseTrans::VerifierVersion(AListe, ACodeLecture, AErreur, AProduit, AVersion);
  // The converter rows are consulted just for a result of 0 with reading code 1; any other result
  // of the file base goes back untouched.
  if (r != 0 || ACodeLecture != 1) return r;
  for (const TypeConvertisseurNetBaseSco& c : CConvertisseursNetBaseSco)
    if (!c.Creer && c.Indispensable && c.Condition(AProduit, AVersion)) {
      AErreur = Nouveau<TErreur>(
          Format(RS_ConvertisseurBaseIndisponible, {AVersion.EnChaine(), UString(c.Nom)}));
      return -1;
    }
  return 1;
}

void TNetBaseSco::GetVersionProgramme(TypeVersion& AVersion) {
  const IPtr<IInformationApplication> LInformation = GetInformationApplication();
  // An empty version differs from that of a file which has one, so InscrireConvertisseursBase then
  // goes on to its conditions.
  AVersion = LInformation ? LInformation->GetVersion() : TypeVersion();
}

IPtr<TNetBase> TNetBaseSco::NouvelleInstance(
    uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
    IPtr<IPersonnalisationNetBase> APersonnalisation,
    TGestionnaireInvocateursMultiples* AGestionnaireNotif) {
  return Nouveau<TNetBaseSco>(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                              AGestionnaireNotif);
}

void TNetBaseSco::SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
  // The subscription is made with the manager, not with one base, so events about other bases must
  // be filtered out.
  if (ABase != this) return;
  switch (AEvenement) {
    case evt_NomBaseChange: {
      if (AEtat(EtatsNetBase::CopieDeTravail) || !FBaseXiSco) return;
      if (TXiFichierExterne* t = FBaseXiSco->XiFichierExterne())
        t->DefinirRepertoireBase(TPath::ExtractFilePath(GetChemin()));
      return;
    }
    case evt_DestructionBase:
      // Clears FEcoute as well, which turns the later call in BeforeDestruction into a no-op.
      Ecouter(false);
      return;
    default:
      return;
  }
}

TNetXi* TNetBaseSco::GetNetXi(int32_t ARang) {
  // Looked up by name at each call, since a change of version frees the stored forms and would
  // leave a cached pointer dangling.
  return GetNetTableParNom(NomTable(ARang));
}

TNetDonneeParametresBaseSco* TNetBaseSco::GetDonneeParametres() {
  // Null both when the datum is absent and when it is of another class.
  return dynamic_cast<TNetDonneeParametresBaseSco*>(
      GetNetDonneeParNom(TNetDonneeParametresBase::KNom));
}

const UString& TNetBaseSco::NomTable(int32_t ARang) {
  return NomTableSco(ARang);
}

bool TNetBaseSco::ConserverSection(const UString& ANom) {
  // A known name without a declaration is kept; an unknown name gives false, and the formatter
  // then skips the section and reports it.
  for (int32_t i = 0; i < CNombreTablesNetBaseSco; ++i)
    if (NomTable(i) == ANom) return !DeclarationTableSco(ANom);
  return false;
}

std::vector<UString> TNetBaseSco::TablesSansForme() {
  std::vector<UString> r;
  for (int32_t i = 0; i < CNombreTablesNetBaseSco; ++i)
    if (!DeclarationTableSco(NomTable(i))) r.push_back(NomTable(i));
  return r;
}

std::vector<UString> TNetBaseSco::ConvertisseursPour(TypeProduitCorvalis AProduit,
                                                     const TypeVersion& AVersionLue) {
  // Tests the conditions alone, without comparing with the program's version or looking for a
  // maker, so it can name converters that InscrireConvertisseursBase would not register.
  std::vector<UString> r;
  for (const TypeConvertisseurNetBaseSco& c : CConvertisseursNetBaseSco)
    if (c.Condition(AProduit, AVersionLue)) r.emplace_back(c.Nom);
  return r;
}

}  // namespace tessaron
