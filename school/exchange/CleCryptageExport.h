// The partners to which school data can be exported in encrypted form: the
// name written into the container, the shown name, the French departments a
// partner is restricted to, whether it may be posted by web service, the
// table form it expects, and its RSA public key and fixed destination. The
// fixed columns are compiled in; the keys, the names of the academic portal
// and the hosts of the two fixed destinations are not ours and come from the
// key store (HKEY_LOCAL_MACHINE, under CleReglagesPartenaire), which no
// remote operation writes. The server and the console link it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/EnsembleChaines.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/exchange/FluxCrypteExport.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"

namespace tessaron {

// The partners, numbered from 0 (TypeSocleEntPartenaire, one byte); a set of
// them holds partner n in bit n.
enum : TypeSocleEntPartenaire {
  TSEP_Aucun,
  TSEP_CORVA,
  TSEP_MALVERO,
  TSEP_IntegrateurTest,
  TSEP_RENNES,
  TSEP_KOSMOS,
  TSEP_SCOLASTANCE,
  TSEP_CHARLEMAGNE,
  TSEP_LIBERSCOL,
  TSEP_ENT02,
  TSEP_SOPRA,
  TSEP_ITOP,
  TSEP_ENT95,
  TSEP_LACLASSE,
  TSEP_UNOWHY,
};
inline constexpr int KNombrePartenairesENT = 15;
using TypeEnsemblePartenairesENT = uint16_t;

enum TypeModeExportTables : uint8_t { MET_DBF, MET_XML, MET_XMLV2 };

struct TypeInfosPartenaireENT {
  TypeSocleEntPartenaire SocleEntPartenaire = TSEP_Aucun;
  UString StrNomAffiche;
  bool Activable = false;
};
using TypeTabInfosPartenaireENT = std::vector<TypeInfosPartenaireENT>;

class TCleCryptageExport : public TClasseNonInstanciable {
 public:
  // The partner's container name and key; false, the name empty and the key
  // untouched, for a partner without a key (none, the test integrator, a
  // value outside the table, a key missing from the store or whose modulus
  // is not of the partner's size).
  static bool GetInfosDestinataireExport(TypeSocleEntPartenaire ASocleEnt,
                                         TypeInfosDestinataireExport& AInfosDestinataireExport);
  // Empty for none and the test integrator.
  static UString GetNomPartenaireENT(TypeSocleEntPartenaire ASocleEnt);
  // The partners of the set with a shown name, in their order; all but
  // none are activable.
  static TypeTabInfosPartenaireENT GetInfosAffichablePartenairesENT(
      TypeEnsemblePartenairesENT APartenairesExport);
  // The department codes ("002"); true when there are some.
  static bool GetRestrictionDepartementsDestinataireExport(
      TypeSocleEntPartenaire ASocleEnt, TypeEnsembleString& ARestrictionDepartements);
  static bool GetAutoriseParServiceWebDestinataireExport(TypeSocleEntPartenaire ASocleEnt);
  static TypeModeExportTables GetModeExportPourENT(TypeSocleEntPartenaire ASocleEnt);
  // Empty for the partners without a fixed destination.
  static UString GetURLDestinationPourENT(TypeSocleEntPartenaire ASocleEnt);

  // The key store's key of a partner's settings.
  static UString CleReglagesPartenaire(TypeSocleEntPartenaire ASocleEnt);
};

}  // namespace tessaron
