// Update-service types: the XML form of the client's update parameters and
// the conversions of attribute texts.
#include "service/update/TypesSvcMaj.h"

#include <optional>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/systeme/Ressources.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/update/CanalSvcMaj.h"

namespace tessaron {

namespace {

// Stores and reloads a client's update settings as attributes of one XML element, finds the
// registered update client, and decides who may stop the program for an update. Writing and
// reading share the element name and the option table, so both sides stay in step. The two text
// conversions accept what the writer produces and raise on what they cannot read.
constexpr const char16_t* KElementParamClientSvcMaj = u"TypeParamClientSvcMajV1";

struct TAttributOptionSvcMaj {
  const char16_t* Nom;
  TypeOptionSvcMaj Option;
};
// These names are the stored form: renaming one makes the reader skip the attribute in settings
// already saved, which turns that option off. A new option needs a row here to be saved and read.
constexpr TAttributOptionSvcMaj KAttributsOptionsSvcMaj[] = {
    {u"MajAutomatique", osmMajAutomatique},
    {u"MajHeureFixe", osmMajHeureFixe},
    {u"MajDerniereVersion", osmDerniereVersion},
};

// "-1" reads back as true because TexteEnBooleenSvcMaj takes any integer other than 0 as true.
const char16_t* BooleenSvcMajEnTexte(bool AValeur) {
  return AValeur ? u"-1" : u"0";
}

// Looks at direct children only and returns the first match; the empty node means none.
TNoeudXML ElementParamClientSvcMaj(const TNoeudXML& ANoeud) {
  for (TNoeudXML n = ANoeud.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == KElementParamClientSvcMaj) return n;
  return {};
}

}  // namespace

int32_t TexteEnEntierSvcMaj(UStringView ATexte) {
  int32_t v;
  if (!detail::LireEntier(ATexte, v)) throw EConvertError(Format(RS_EntierInvalide, {ATexte}));
  return v;
}

// The words are tried before the integer: "true" gives true, "-1" true, "0" false. The error
// quotes the text as received, not its upper-case form.
bool TexteEnBooleenSvcMaj(UStringView ATexte) {
  const UString m = MajusculesLocale(ATexte);
  if (m == u"TRUE") return true;
  if (m == u"FALSE") return false;
  int32_t v;
  if (detail::LireEntier(ATexte, v)) return v != 0;
  throw EConvertError(Format(RS_BooleenInvalide, {ATexte}));
}

void TypeParamClientSvcMaj::SerialiserDansXml(const TNoeudXML& ANoeud) const {
  TNoeudXML LElement = ElementParamClientSvcMaj(ANoeud);
  // ANoeud is const, so the child is created through a copy of the node. Reusing an existing child
  // above makes a second save overwrite the first instead of adding an element.
  if (!LElement) LElement = TNoeudXML(ANoeud).CreerFils(ELEMENT_NODE, KElementParamClientSvcMaj);
  for (const auto& a : KAttributsOptionsSvcMaj)
    LElement.SetAttribut(a.Nom, BooleenSvcMajEnTexte(OptionsMaj.Contient(a.Option)));
  LElement.SetAttribut(u"HeureMaj", Format(u"%d", {HeureMaj}));
  LElement.SetAttribut(u"MajDemarrage", BooleenSvcMajEnTexte(MajDemarrage));
}

bool TypeParamClientSvcMaj::DeserialiserDepuisXml(const TNoeudXML& ANoeud) {
  const TNoeudXML LElement = ElementParamClientSvcMaj(ANoeud);
  if (!LElement) return false;
  // Read into a separate record, copied to this one only at the end, so a conversion that raises
  // halfway leaves the current settings whole.
  TypeParamClientSvcMaj LLu;
  for (const auto& a : KAttributsOptionsSvcMaj) {
    // A missing option attribute counts as off, whatever the record held before.
    if (!LElement.AAttribut(a.Nom)) continue;
    if (TexteEnBooleenSvcMaj(LElement.Attribut(a.Nom))) LLu.OptionsMaj.Inclure(a.Option);
  }
  // Unlike the options, these two attributes are not tested for presence; what Attribut gives goes
  // straight to the conversion.
  LLu.HeureMaj = TexteEnEntierSvcMaj(LElement.Attribut(u"HeureMaj"));
  LLu.MajDemarrage = TexteEnBooleenSvcMaj(LElement.Attribut(u"MajDemarrage"));
  *this = LLu;
  return true;
}

IPtr<IClientSvcMaj> GetClientSvcMaj() {
  return GetExtensionTypee<IClientSvcMaj>();
}

// IClientSvcMaj does not derive from the main-client interface, so the object itself is asked
// whether it supports it.
IPtr<IClientSvcMajPrincipal> GetClientSvcMajPrincipal() {
  return Supports<IClientSvcMajPrincipal>(GetClientSvcMaj());
}

bool ArretPourMajAutorise(uid_t AUidPair) {
  const std::optional<uid_t> LCompte = CompteServiceMaj();
  // With the service account at 998, users 0 and 998 are accepted and 1000 is refused; with no
  // account found, only 0 is. The value -1 means "no user" on POSIX systems, so it is refused even
  // if the account lookup gave it.
  return AUidPair == 0 || (LCompte && AUidPair == *LCompte && AUidPair != static_cast<uid_t>(-1));
}

}  // namespace tessaron
