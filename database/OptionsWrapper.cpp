// Options wrappers: the option list from a record's description, binding by
// kind, and the options file.
#include "database/OptionsWrapper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

// Moves option values between a record in memory, a tree of named properties and an XML file.
// ListerOptions flattens the record's type information into dotted paths, and BindOption copies
// one option, from record to tree at initialisation and from tree to record at validation.
// FromFile loads the tree and validates it; ToFile writes the tree, not the record. Editing also
// changes the tree alone, so Initialiser has to fill it first and Valider has to run before an
// edit reaches the record. A second tree keeps the defaults for comparison and reset.
TS_RESOURCESTRING(RS_OptionsWrapperSansChamp, u"Option %s : aucun champ de ce nom");
TS_RESOURCESTRING(RS_OptionsWrapperTypeNonPrisEnCharge,
                  u"Option %s : type de champ non pris en charge");
TS_RESOURCESTRING(RS_OptionsWrapperHorsLimites, u"Option %s : valeur hors limites (%d)");
TS_RESOURCESTRING(
    RS_OptionsWrapperQuestion,
    u"Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été compilé en mode "
    u"release\r\net que le fichier xml ne contient pas forcément les options de production ?");
TS_RESOURCESTRING(RS_OptionsWrapperModification, u"Modification de %s (%s)");
TS_RESOURCESTRING(RS_OptionsWrapperNumeroHorsLimites, u"Index propriété hors limites (%d)");
TS_RESOURCESTRING(RS_OptionsWrapperEcritureImpossible,
                  u"Écriture impossible du fichier d'options %s : %s");

namespace {

// Options files are small; a larger file is damaged.
constexpr size_t KTailleMaxFichierOptions = 16 * 1024 * 1024;

// Aucun marks a type that cannot be bound: ListerOptions refuses it for a described option and
// BindOption ignores it.
enum class TypeGenreBindOption {
  Aucun,
  Booleen,
  Cardinal,
  Integer,
  Texte,
  Enumere,
  Ensemble,
  Reel
};

// Decides which C++ type BindOption casts the variable to, so a kind may be returned here only if
// the variable has exactly that size and form.
TypeGenreBindOption GenreBindOption(const TInfoType* t) {
  // bool is recognised by identity before the switch, so it is bound as a boolean whatever its
  // Genre.
  if (t == InfoType<bool>()) return TypeGenreBindOption::Booleen;
  switch (t->Genre) {
    case tkInteger:
      // The variable will be accessed through a uint32_t pointer; a 2-byte field accepted here
      // would be overrun.
      if (t->Ordinal == otULong && t->TailleCpp == 4) return TypeGenreBindOption::Cardinal;
      if (t->Ordinal == otSLong && t->TailleCpp == 4) return TypeGenreBindOption::Integer;
      return TypeGenreBindOption::Aucun;
    case tkUString:
      return TypeGenreBindOption::Texte;
    case tkEnumeration:
      return TypeGenreBindOption::Enumere;
    case tkSet:
      return TypeGenreBindOption::Ensemble;
    case tkFloat:
      // Same reason: the access goes through a double pointer, so a 4-byte float is refused.
      return t->TailleCpp == sizeof(double) ? TypeGenreBindOption::Reel
                                            : TypeGenreBindOption::Aucun;
    default:
      return TypeGenreBindOption::Aucun;
  }
}

// Walks the record depth first and adds up offsets, so that each entry is relative to the
// outermost record. With images at 48 and HauteurMax 4 bytes into it, the entry is
// images.HauteurMax at 52.
void ListerChampsOptions(const TInfoType* ARecord, const UString& APrefixe, size_t AOffset,
                         std::vector<TypeInfoOpt>& AChamps,
                         const std::map<UString, UString>& ANoms) {
  for (const auto& c : ARecord->Champs) {
    // The lookup uses the bare field name, not the path, so a renaming applies to fields of that
    // name at every level.
    const auto n = ANoms.find(c.Nom);
    const UString LNom = APrefixe + (n == ANoms.end() ? c.Nom : n->second);
    if (c.Type->Genre == tkRecord) {
      ListerChampsOptions(c.Type, LNom + u".", AOffset + c.OffsetCpp, AChamps, ANoms);
      continue;
    }
    // A set is listed with its Taille32 size, which may differ from its size in C++; BindOption
    // takes the smaller of the two.
    const size_t LTaille = c.Type->Genre == tkSet ? c.Type->Taille32 : c.Type->TailleCpp;
    AChamps.push_back({LNom, {}, AOffset + c.OffsetCpp, LTaille, c.Type});
  }
}

// Empty until DefinirContexte or the first call of Contexte fills it.
std::unique_ptr<TOptionsWrapper::TypeContexteOptions>& ContexteOptionsWrapper() {
  static std::unique_ptr<TOptionsWrapper::TypeContexteOptions> LContexte;
  return LContexte;
}

bool LireFichierOptions(const std::string& AChemin, std::string& AOctets) {
  const int d = SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_CLOEXEC);
  if (d < 0) return false;
  struct stat LEtat {};
  // The state is taken from the open descriptor, not from the path, so the type and size checked
  // are those of the file about to be read.
  bool r = SystemeFichiers().EtatOuvert(d, &LEtat) == 0 && S_ISREG(LEtat.st_mode) &&
           static_cast<uint64_t>(LEtat.st_size) <= KTailleMaxFichierOptions;
  if (r) {
    // The check above bounds this allocation to 16 MiB.
    AOctets.resize(static_cast<size_t>(LEtat.st_size));
    r = LireTout(d, AOctets.data(), AOctets.size());
  }
  SystemeFichiers().Fermer(d);
  return r;
}

// Line breaks and two spaces a level before each child element and before
// the end of an element holding elements, as a reader of the file expects.
void IndenterNoeudsOptions(TNoeudXML ANoeud, size_t ANiveau) {
  // The child elements are collected first because the text nodes inserted below would change the
  // list of siblings being walked.
  std::vector<TNoeudXML> LElements;
  for (TNoeudXML f = ANoeud.PremierFils(); f; f = f.FrereSuivant())
    if (f.TypeNoeud() == ELEMENT_NODE) LElements.push_back(f);
  // An element without child elements is left as it is, so no white space is added to a stored
  // value.
  if (LElements.empty()) return;
  for (TNoeudXML f : LElements) {
    // Children of the root, at level 0, get 2 spaces and their own children 4.
    ANoeud.CreerFils(TEXT_NODE, u"\r\n" + UString(2 * (ANiveau + 1), u' '), f);
    IndenterNoeudsOptions(f, ANiveau + 1);
  }
  // Appended last, this puts the closing tag back at the element's own level.
  ANoeud.CreerFils(TEXT_NODE, u"\r\n" + UString(2 * ANiveau, u' '));
}

const char16_t* NomGenreOption(TProprietes::TypeTypeProp AType) {
  // Indexed directly by the property type, so the order has to follow TypeTypeProp.
  static constexpr const char16_t* KNoms[] = {u"Integer", u"Cardinal", u"Int64",      u"Extended",
                                              u"STRING",  u"Boolean",  u"Proprietes", u"Set",
                                              u"Blob",    u"TDateTime"};
  return KNoms[AType];
}

}  // namespace

// Returns the described options in the order of the record's fields, whatever the order of the
// descriptions. Fields without a description are left out.
std::vector<TypeInfoOpt> ListerOptions(const TInfoType* ARecord,
                                       std::span<const TypeDescriptionOption> ADescriptions,
                                       const std::map<UString, UString>& ANomsChamps) {
  std::vector<TypeInfoOpt> LChamps;
  ListerChampsOptions(ARecord, {}, 0, LChamps, ANomsChamps);
  // A first pass refuses descriptions that match no field, so a renamed field shows up as an error
  // instead of an option silently disappearing.
  for (const auto& d : ADescriptions) {
    bool LTrouve = false;
    for (const auto& c : LChamps) LTrouve = LTrouve || c.Name == d.Nom;
    if (!LTrouve) throw EListError(Format(RS_OptionsWrapperSansChamp, {UString(d.Nom)}));
  }
  std::vector<TypeInfoOpt> r;
  for (auto& c : LChamps)
    for (const auto& d : ADescriptions)
      if (c.Name == d.Nom) {
        // A described option the files cannot hold is refused, not skipped.
        if (GenreBindOption(c.TypeInf) == TypeGenreBindOption::Aucun)
          throw EInvalidOperation(Format(RS_OptionsWrapperTypeNonPrisEnCharge, {c.Name}));
        c.Descr = d.Description;
        r.push_back(std::move(c));
        // Needed because c has just been moved from and cannot be compared again. If two
        // descriptions bear the same name, the first one wins.
        break;
      }
  return r;
}

// ---- TOptionsWrapper -------------------------------------------------------------

void TOptionsWrapper::DefinirContexte(TypeContexteOptions AContexte) {
  // Replacing the context destroys the former one, so a reference obtained from Contexte must not
  // be kept across this call.
  ContexteOptionsWrapper() = std::make_unique<TypeContexteOptions>(std::move(AContexte));
}

// Builds a default context at the first use if none was set: the executable's folder and its name
// without extension.
const TOptionsWrapper::TypeContexteOptions& TOptionsWrapper::Contexte() {
  auto& c = ContexteOptionsWrapper();
  if (!c) {
    std::string LExecutable;
    if (!SystemeFichiers().LireLien("/proc/self/exe", LExecutable)) LExecutable = "Tessaron";
    UString LNom = TPath::ExtractFileName(DepuisUtf8(LExecutable));
    // Cuts at the last dot, so prog.1.bin gives prog.1; a name whose only dot comes first is kept
    // whole.
    if (const size_t p = LNom.rfind(u'.'); p != UString::npos && p > 0) LNom.resize(p);
    // The default function answers false, so FromFile asks no question unless another context is
    // set.
    c = std::make_unique<TypeContexteOptions>(
        TypeContexteOptions{TPath::RepertoireExecutable(), std::move(LNom), [] { return false; }});
  }
  return *c;
}

void TOptionsWrapper::Vider() {
  FValeurOptions.Vider();
  FValeursParDefaut.Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  // Empties both trees and the side information first, so that nothing from an earlier
  // initialisation survives.
  Vider();
  Lier(mlInitWrapper);
}

// A value out of range raises ERangeError, possibly after other options have reached the record;
// FromFile takes a snapshot for that case.
void TOptionsWrapper::Valider() {
  Lier(mlValidWrapper);
}

// The pointer refers to an entry of the map and does not outlive Vider; nullptr means that the
// path is unknown.
const TAutreInfo* TOptionsWrapper::AutreInfo(UStringView APath) const {
  const auto i = FAutresInfos.find(UString(APath));
  return i == FAutresInfos.end() ? nullptr : &i->second;
}

// Copies one option in the direction given by AMode. AVariable and ADefaut have to point at
// objects of the type described by AOption, since they are cast without any further check.
void TOptionsWrapper::BindOption(const TypeInfoOpt& AOption, void* AVariable, const void* ADefaut,
                                 TypeModeLiaison AMode) {
  const TInfoType* t = AOption.TypeInf;
  const UString& LPath = AOption.Name;
  const TypeGenreBindOption LGenre = GenreBindOption(t);
  if (LGenre == TypeGenreBindOption::Aucun) return;
  // Names, description and minimum are recorded at initialisation and stay as they are during
  // validation.
  if (AMode == mlInitWrapper) {
    TAutreInfo LInfo{AOption.Descr, {}, {}, 0};
    if (LGenre == TypeGenreBindOption::Enumere || LGenre == TypeGenreBindOption::Ensemble) {
      // A set takes its member names from its base enumeration. If it has none, the list stays
      // empty and the display uses the encoded form.
      const TInfoType* LEnum = LGenre == TypeGenreBindOption::Enumere ? t : t->TypeBase;
      LInfo.StrDuType = t->Nom;
      if (LEnum) {
        LInfo.ListeEnum = LEnum->NomsEnumeration;
        LInfo.MinEnum = static_cast<int32_t>(LEnum->Min);
      }
    }
    FAutresInfos[LPath] = std::move(LInfo);
  }
  // The directions are those of the tree: sEcrire puts the variable into it, sLire takes the value
  // out of it.
  const auto LSens = AMode == mlInitWrapper ? TProprietes::sEcrire : TProprietes::sLire;
  // The variable and its default, each into its tree (init); the tree into
  // the variable (validation).
  const auto LLier = [&](auto* AValeur, const auto* ADef) {
    if (AMode == mlInitWrapper) {
      // Works on a copy because the default is const and Lier is given a modifiable variable in
      // either direction.
      auto LDef = *ADef;
      FValeursParDefaut.Lier(LPath, LDef, TProprietes::sEcrire);
    }
    FValeurOptions.Lier(LPath, *AValeur, LSens);
  };
  switch (LGenre) {
    case TypeGenreBindOption::Booleen:
      LLier(static_cast<bool*>(AVariable), static_cast<const bool*>(ADefaut));
      break;
    case TypeGenreBindOption::Cardinal:
      LLier(static_cast<uint32_t*>(AVariable), static_cast<const uint32_t*>(ADefaut));
      break;
    case TypeGenreBindOption::Integer:
      LLier(static_cast<int32_t*>(AVariable), static_cast<const int32_t*>(ADefaut));
      break;
    case TypeGenreBindOption::Texte:
      LLier(static_cast<UString*>(AVariable), static_cast<const UString*>(ADefaut));
      break;
    case TypeGenreBindOption::Reel:
      LLier(static_cast<double*>(AVariable), static_cast<const double*>(ADefaut));
      break;
    case TypeGenreBindOption::Enumere: {
      // Stored as an Integer holding the ordinal; an ordinal outside the type
      // is refused rather than put in the record.
      int32_t LValeur = static_cast<int32_t>(t->LireOrdinal(AVariable));
      // Read in both modes, so ADefaut has to be valid for an enumeration even during validation.
      const int32_t LDefaut = static_cast<int32_t>(t->LireOrdinal(ADefaut));
      LLier(&LValeur, &LDefaut);
      if (AMode == mlInitWrapper) break;
      // For an enumeration of ordinals 0 to 2, a stored 3 raises here, before the record is
      // touched.
      if (LValeur < t->Min || LValeur > t->Max)
        throw ERangeError(Format(RS_OptionsWrapperHorsLimites, {LPath, LValeur}));
      t->EcrireOrdinal(AVariable, LValeur);
      break;
    }
    case TypeGenreBindOption::Ensemble: {
      // The smaller size keeps the copies below within the variable.
      const size_t LTaille = std::min(AOption.Taille, t->TailleCpp);
      if (AMode == mlInitWrapper) {
        FValeursParDefaut.AjouterSet(LPath, ADefaut, LTaille);
        FValeurOptions.AjouterSet(LPath, AVariable, LTaille);
        break;
      }
      // 256 bits, one for each possible member: member 10 is bit 2 of byte 1.
      TProprietes::TypeByteSet s{};
      // If the tree gives no set under this path, the variable keeps its value.
      if (!FValeurOptions.GetSet(LPath, s.data(), s.size())) break;
      // Members outside the type are refused like an ordinal out of range.
      for (int n = 0; n < 256; ++n)
        if (((s[n / 8] >> (n % 8)) & 1) && (n < t->Min || n > t->Max))
          throw ERangeError(Format(RS_OptionsWrapperHorsLimites, {LPath, int32_t(n)}));
      // Reached once all members are checked, so a refused set leaves the variable unchanged.
      std::memcpy(AVariable, s.data(), LTaille);
      break;
    }
    case TypeGenreBindOption::Aucun:
      break;
  }
}

// The folder is joined as it stands, so Dossier has to end with its separator. The program name
// lets several programs keep separate files in one folder.
UString TOptionsWrapper::FichierSauvegarde() const {
  const auto& c = Contexte();
  return c.Dossier + FNomOptions + u"_" + c.NomProgramme + u"_POD.xml";
}

void TOptionsWrapper::FromFile() {
  const std::string LChemin = VersUtf8(FichierSauvegarde());
  struct stat LEtat {};
  // Having no options file is a normal case: the values in memory stay as they are.
  if (SystemeFichiers().EtatChemin(LChemin, &LEtat) != 0) return;
  const auto& c = Contexte();
  // The question is asked when the context's function returns true, and any answer but yes leaves
  // the file unread.
  if (c.SansParametre && c.SansParametre() &&
      QuestionSimple(Format(RS_OptionsWrapperQuestion, {NomClasse()}), {}) != IDYES)
    return;
  try {
    std::string LOctets;
    // Raised so that an unreadable file goes through the same handler as a malformed one.
    if (!LireFichierOptions(LChemin, LOctets)) throw EStreamError(FichierSauvegarde());
    TDocumentXML LDocument;
    LDocument.ChargerOctets(LOctets);
    const TNoeudXML LRacine = LDocument.DocumentElement();
    if (!LRacine) throw EXMLDocError(FichierSauvegarde());
    TSauvegardeurXML::LireXML(FValeurOptions, LRacine);
    // Taken after the tree is loaded but before Valider, which is the step that writes to the
    // record.
    const std::function<void()> LRestaurer = Instantane();
    try {
      Valider();
    } catch (...) {
      // The record is restored before the exception goes on to the outer handler, which deletes
      // the file.
      LRestaurer();
      throw;
    }
  } catch (const std::exception&) {
    // A damaged file goes, and the record is as before the read; a file that
    // cannot go (a read-only folder) stays.
    DeleteFile();
  }
}

// Saves the tree's current values, including edits not yet validated. Failures caught here are
// reported by the result and a journal entry, not by an exception.
bool TOptionsWrapper::ToFile() {
  UString LRaison;
  try {
    TDocumentXML LDocument;
    const TNoeudXML LRacine = LDocument.Nouveau(u"Options");
    TSauvegardeurXML::EcrireXML(FValeurOptions, LRacine);
    // Done once the values are in the document, as it needs the finished element structure.
    IndenterNoeudsOptions(LRacine, 0);
    TMemoryStream LFlux;
    EnregistrerDocumentXml(LDocument, LFlux);
    const std::string LOctets(reinterpret_cast<const char*>(LFlux.Memory()),
                              static_cast<size_t>(LFlux.GetSize()));
    // Returns 0 on success, otherwise an error number that strerror turns into the reason.
    const int LErreur = RemplacerFichier(VersUtf8(FichierSauvegarde()), 0644, LOctets);
    if (LErreur == 0) return true;
    LRaison = DepuisUtf8(std::strerror(LErreur));
  } catch (const Exception& e) {
    LRaison = e.Message();
  } catch (const std::exception& e) {
    LRaison = DepuisUtf8(e.what());
  }
  try {
    // With no journal available the failure is known from the result alone.
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(
          u"Application", u"Anomalie", 1,
          Format(RS_OptionsWrapperEcritureImpossible, {FichierSauvegarde(), LRaison}), NomClasse());
  } catch (...) {
    // Writing to a journal never fails the caller.
  }
  return false;
}

void TOptionsWrapper::DeleteFile() {
  // The result is ignored, so a file that cannot be removed will be read again next time.
  SystemeFichiers().Supprimer(VersUtf8(FichierSauvegarde()));
}

// ---- Editing ----------------------------------------------------------------------

TProprietes::TypeCoupleEnumere TOptionsWrapper::OptionNumero(int32_t ANumero) const {
  // The number is a position from 0 in the enumeration of the tree, found by walking from the
  // start. It is valid as long as the tree's set of options does not change.
  int32_t n = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext(); ++n)
    if (n == ANumero) return e.GetCurrent();
  // Reached for a negative number as well as for one equal to or above the count.
  throw ERangeError(Format(RS_OptionsWrapperNumeroHorsLimites, {ANumero}));
}

int32_t TOptionsWrapper::GetNbOptions() const {
  int32_t n = 0;
  // Counts by walking, with the same enumeration as OptionNumero, so valid numbers run from 0 to
  // this result less 1.
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext();) ++n;
  return n;
}

UString TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const {
  return OptionNumero(ANumero).PathProp;
}

UString TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
  const TAutreInfo* i = AutreInfo(OptionNumero(ANumero).PathProp);
  return i ? i->Description : UString();
}

UString TOptionsWrapper::GetStrType(int32_t ANumero) const {
  const auto LOption = OptionNumero(ANumero);
  const TAutreInfo* i = AutreInfo(LOption.PathProp);
  // Enumerations and sets show their declared type name, because the tree knows them just as
  // Integer or Set.
  if (i && !i->StrDuType.empty()) return i->StrDuType;
  return NomGenreOption(LOption.ValeurProp.TypeProp());
}

UString TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
  const auto LOption = OptionNumero(ANumero);
  const TProprietes::TypeValeurProp& v = LOption.ValeurProp;
  const TAutreInfo* i = AutreInfo(LOption.PathProp);
  const std::vector<UString> LVide;
  // Binds to one of two existing vectors without copying, which is why LVide is a named variable.
  const std::vector<UString>& LNoms = i ? i->ListeEnum : LVide;
  const int32_t LMin = i ? i->MinEnum : 0;
  switch (v.TypeProp()) {
    case TProprietes::tvInteger: {
      // Computed on 64 bits so that the subtraction cannot overflow. With a minimum of 0, the
      // value 2 selects the third name.
      const int64_t n = int64_t(v.VInteger()) - LMin;
      if (n >= 0 && n < int64_t(LNoms.size())) return LNoms[size_t(n)];
      // A plain integer has no names and a minimum of 0, so n is the value itself and -1 is shown
      // as "-1".
      return DepuisUtf8(std::to_string(n));
    }
    case TProprietes::tvCardinal:
      return DepuisUtf8(std::to_string(v.VCardinal()));
    case TProprietes::tvInt64:
      return DepuisUtf8(std::to_string(v.VInt64()));
    case TProprietes::tvExtended:
      return FloatToStrGeneral(v.VExtended(), 15, ParametresFormatParDefaut().SeparateurDecimal);
    case TProprietes::tvString:
      return v.VString();
    case TProprietes::tvBoolean:
      return v.VBoolean() ? u"TRUE" : u"FALSE";
    case TProprietes::tvProprietes:
      return u"...";
    case TProprietes::tvSet: {
      // Without names the members cannot be listed, so the set is shown in its encoded form.
      if (LNoms.empty()) {
        UString t;
        TEncodageSetOf::EncoderSetOfEnCHaine(t, v.VSet());
        return t;
      }
      UString t = u"[";
      bool LPremier = true;
      for (int n = 0; n < 256; ++n) {
        if (!((v.VSet()[n / 8] >> (n % 8)) & 1)) continue;
        if (!LPremier) t += u", ";
        LPremier = false;
        const int64_t k = int64_t(n) - LMin;
        // A member without a name is shown by its number. An empty set gives "[]".
        t += k >= 0 && k < int64_t(LNoms.size()) ? LNoms[size_t(k)] : DepuisUtf8(std::to_string(n));
      }
      return t + u"]";
    }
    case TProprietes::tvBlob:
      return u"Blob";
    case TProprietes::tvTDateTime:
      return DateCourteEnChaine(v.VTDateTime());
  }
  return {};
}

// Compares the tree's value with the default recorded by Initialiser, so an edit not yet validated
// already counts.
bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
  const auto LOption = OptionNumero(ANumero);
  // "Propriété non trouvée : %s" when the default is missing.
  return LOption.ValeurProp == FValeursParDefaut.GetAvecException(LOption.PathProp);
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  const UString LPath = OptionNumero(ANumero).PathProp;
  // Copies between the two trees under the same path; the record keeps its value until Valider. A
  // path without a default raises before anything is changed.
  FValeurOptions.Affecter(LPath, FValeursParDefaut.GetAvecException(LPath));
  return true;
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, void* AParent) {
  const auto LOption = OptionNumero(ANumero);
  // The dialogue works on this copy, so a cancelled entry leaves the tree untouched.
  TProprietes::TypeValeurProp v = LOption.ValeurProp;
  if (v.TypeProp() == TProprietes::tvBoolean) {
    // A boolean is simply inverted, without opening a dialogue.
    FValeurOptions.Affecter(LOption.PathProp, !v.VBoolean());
    return true;
  }
  // With no dialogue installed nothing is changed, yet the result is true: it does not tell
  // whether the value was modified.
  if (!FOptionSaisiesDiverses) return true;
  const TAutreInfo* i = AutreInfo(LOption.PathProp);
  const UString LCaption =
      Format(RS_OptionsWrapperModification, {LOption.PathProp, GetStrType(ANumero)});
  // The minimum and the names are passed along so that an enumeration can be offered by name;
  // other types get 0 and an empty list.
  if (FOptionSaisiesDiverses->Saisir(v, LCaption, i ? i->MinEnum : 0,
                                     i ? i->ListeEnum : std::vector<UString>{}, AParent))
    FValeurOptions.Affecter(LOption.PathProp, std::move(v));
  return true;
}

}  // namespace tessaron
