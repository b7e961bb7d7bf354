// The partner table: fixed columns here, keys, the portal's names and the
// destination hosts read from the key store.
#include "school/exchange/CleCryptageExport.h"

#include "foundation/noyau/Format.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {
namespace {

struct TPartenaire {
  const char16_t* Nom;         // in the container; nullptr: from the store
  const char16_t* NomAffiche;  // nullptr: from the store (or none)
  int BitsModulo;              // 0: no key
  std::initializer_list<const char16_t*> Departements;
  TypeModeExportTables Mode;
  const char16_t* Destination;  // "%s" is the host from the store
};

// In the order of the enumeration.
const TPartenaire KPartenaires[KNombrePartenairesENT] = {
    {u"", u"Aucun", 0, {}, MET_DBF, nullptr},
    {u"CORVALIS", u"", 2048, {}, MET_DBF, nullptr},
    {u"MALVERO", u"", 2048, {}, MET_DBF, nullptr},
    {u"", u"", 0, {}, MET_DBF, u"http://%s/httpsrvtst/"},
    {u"AC-RENNES",
     u"ENT Toutatice Rennes",
     2048,
     {u"022", u"029", u"035", u"056"},
     MET_DBF,
     nullptr},
    {u"KOSMOS", u"K-d'école", 2047, {}, MET_DBF, nullptr},
    {u"SCOLASTANCE", u"Scolastance", 2048, {}, MET_DBF, nullptr},
    {u"CHARLEMAGNE", u"Charlemagne", 2048, {}, MET_DBF, nullptr},
    {u"LIBERSCOL", u"Liberscol", 2048, {}, MET_DBF, nullptr},
    {u"ENT02", u"ENT02", 2047, {u"002"}, MET_DBF, nullptr},
    {u"Sopra", u"Sopra", 2048, {}, MET_XMLV2, nullptr},
    {u"iTop", u"iTop", 2048, {}, MET_XMLV2, nullptr},
    {u"ENT95", u"ENT du Val d'Oise", 2047, {u"095"}, MET_XMLV2, nullptr},
    {nullptr, nullptr, 2048, {}, MET_XMLV2, u"https://%s/malvero/"},
    {u"Unowhy", u"Unowhy", 2048, {}, MET_XMLV2, nullptr},
};

// The host of the test integrator when the store names none: this machine.
constexpr const char16_t* KHoteIntegrateurDefaut = u"localhost";

const TPartenaire* Partenaire(TypeSocleEntPartenaire ASocleEnt) {
  return ASocleEnt < KNombrePartenairesENT ? &KPartenaires[ASocleEnt] : nullptr;
}

UString LireTexte(TypeSocleEntPartenaire ASocleEnt, const char16_t* ANom) {
  TValeurRegistre v;
  if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE,
                               TCleCryptageExport::CleReglagesPartenaire(ASocleEnt), ANom, v) &&
      v.Type == rdString)
    return v.Chaine;
  return {};
}

// A number written in hexadecimal, most significant digit first, into 64
// words; false for another character or more than 2048 bits.
bool LireNombre(UStringView ATexte, TypeEntierRsa2048& ANombre) {
  ANombre.fill(0);
  if (ATexte.empty() || ATexte.size() > 512) return false;
  size_t LBit = 0;
  for (size_t i = ATexte.size(); i-- > 0; LBit += 4) {
    const char16_t c = ATexte[i];
    uint32_t d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else
      return false;
    ANombre[LBit / 32] |= d << (LBit % 32);
  }
  return true;
}

int Bits(const TypeEntierRsa2048& x) {
  for (int i = 63; i >= 0; --i)
    if (x[size_t(i)]) return 32 * i + 32 - std::countl_zero(x[size_t(i)]);
  return 0;
}

}  // namespace

UString TCleCryptageExport::CleReglagesPartenaire(TypeSocleEntPartenaire ASocleEnt) {
  return Format(u"Software\\Corvalis\\ExportsChiffres\\Partenaires\\%d", {int(ASocleEnt)});
}

UString TCleCryptageExport::GetNomPartenaireENT(TypeSocleEntPartenaire ASocleEnt) {
  const TPartenaire* p = Partenaire(ASocleEnt);
  if (!p) return {};
  return p->Nom ? UString(p->Nom) : LireTexte(ASocleEnt, u"Nom");
}

bool TCleCryptageExport::GetInfosDestinataireExport(
    TypeSocleEntPartenaire ASocleEnt, TypeInfosDestinataireExport& AInfosDestinataireExport) {
  AInfosDestinataireExport.Nom.clear();
  const TPartenaire* p = Partenaire(ASocleEnt);
  if (!p || p->BitsModulo == 0) return false;
  const UString LNom = GetNomPartenaireENT(ASocleEnt);
  TypeEntierRsa2048 LExposant, LModulo;
  if (LNom.empty() || !LireNombre(LireTexte(ASocleEnt, u"Exposant"), LExposant) ||
      Bits(LExposant) == 0 || !LireNombre(LireTexte(ASocleEnt, u"Modulo"), LModulo) ||
      Bits(LModulo) != p->BitsModulo) {
    TTraceSimple::Tracer(u"ExportsChiffres",
                         Format(u"Pas de clé utilisable pour le partenaire %d", {int(ASocleEnt)}),
                         1);
    return false;
  }
  AInfosDestinataireExport.Nom = LNom;
  AInfosDestinataireExport.Exposant = LExposant;
  AInfosDestinataireExport.Modulo = LModulo;
  return true;
}

TypeTabInfosPartenaireENT TCleCryptageExport::GetInfosAffichablePartenairesENT(
    TypeEnsemblePartenairesENT APartenairesExport) {
  TypeTabInfosPartenaireENT r;
  for (int i = 0; i < KNombrePartenairesENT; ++i) {
    if (!(APartenairesExport & (1u << i))) continue;
    const TPartenaire& p = KPartenaires[i];
    const UString LNom =
        p.NomAffiche ? UString(p.NomAffiche) : LireTexte(TypeSocleEntPartenaire(i), u"NomAffiche");
    if (LNom.empty()) continue;
    r.push_back({TypeSocleEntPartenaire(i), LNom, i != TSEP_Aucun});
  }
  return r;
}

bool TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(
    TypeSocleEntPartenaire ASocleEnt, TypeEnsembleString& ARestrictionDepartements) {
  ARestrictionDepartements.Clear();
  if (const TPartenaire* p = Partenaire(ASocleEnt))
    for (const char16_t* d : p->Departements) ARestrictionDepartements.Add(d);
  return ARestrictionDepartements.Count() > 0;
}

bool TCleCryptageExport::GetAutoriseParServiceWebDestinataireExport(
    TypeSocleEntPartenaire ASocleEnt) {
  return ASocleEnt > TSEP_IntegrateurTest && ASocleEnt < KNombrePartenairesENT;
}

TypeModeExportTables TCleCryptageExport::GetModeExportPourENT(TypeSocleEntPartenaire ASocleEnt) {
  const TPartenaire* p = Partenaire(ASocleEnt);
  return p ? p->Mode : MET_DBF;
}

UString TCleCryptageExport::GetURLDestinationPourENT(TypeSocleEntPartenaire ASocleEnt) {
  const TPartenaire* p = Partenaire(ASocleEnt);
  if (!p || !p->Destination) return {};
  UString LHote = LireTexte(ASocleEnt, u"Hote");
  if (LHote.empty() && ASocleEnt == TSEP_IntegrateurTest) LHote = KHoteIntegrateurDefaut;
  if (LHote.empty()) return {};
  return Format(p->Destination, {LHote});
}

}  // namespace tessaron
