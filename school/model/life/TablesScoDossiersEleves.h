// The school-life tables of the pupils' files: exemptions, unavailabilities
// at meetings, attached documents, professional fields, dossiers and their
// elements, medical files, and (TableSco_EleveGEP.h) the pupils of the
// national staging data. Medical files and attached-document addresses are
// personal: the dumps of the rows mask them.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_ElementDossier.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/Type_GenreElementDossier.h"
#include "school/model/life/Type_GenreProprietaireDocJointEleve.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeDocJointEtablissement {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeDocJointEtablissement, (Ident, LienExterne))

// An establishment's document. Indexes: LienExterne.LibellePublie unique,
// LienExterne.NumeroFichierExterne (0 for every link).
class TXiDocJointEtablissement : public TXiSco<TypeDocJointEtablissement> {
 public:
  TS_CLASSE(TXiDocJointEtablissement, TXiSco<TypeDocJointEtablissement>)
  TXiDocJointEtablissement() {
    CreerIndex(true, {u"LienExterne.LibellePublie"});
    CreerIndex(false, {u"LienExterne.NumeroFichierExterne"});
  }
  // The text before the name of a document's stored file.
  static UString PrefixeNomFichier() { return UString(); }

 protected:
  ~TXiDocJointEtablissement() override = default;
};

struct TypeDomaineProfessionnel {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeDomaineProfessionnel, (Ident, Libelle))

// Index: Libelle, unique.
class TXiDomaineProfessionnel : public TXiSco<TypeDomaineProfessionnel> {
 public:
  TS_CLASSE(TXiDomaineProfessionnel, TXiSco<TypeDomaineProfessionnel>)
  TXiDomaineProfessionnel() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiDomaineProfessionnel() override = default;
};

}  // namespace tessaron
