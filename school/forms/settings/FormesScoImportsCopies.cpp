// The stored forms of the import reports, automatic import sources and the
// copies of the users base (groups and users).
#include "school/forms/settings/FormesScoImportsCopies.h"

#include <cstdint>
#include <vector>

#include "database/BaseXiUTI.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoAbsencesAuthentificationOutils.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

namespace {

// --- RAPPORTDIMPORT, SOURCEIMPORTAUTO: communication tables, every mode.

struct TypeNetRapportDImport {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Date;
  uint32_t Createur = 0;
  uint32_t IdentFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeNetRapportDImport,
                  (Ident, Libelle, Date, Createur, IdentFichierExterne, ProduitsUtilisateurs))

class TNetRapportDImport : public TNetXiTransType<TypeRapportDImport, TypeNetRapportDImport> {
 public:
  TS_CLASSE(TNetRapportDImport, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefAbs(u"IdentFichierExterne", u"NumeroFichierExterne",
                       TXiFichierExterne::ClasseStatique(), true));
  }
};

struct TypeNetSourceImportAuto {
  uint32_t Ident = 0;
  UString TypeDonnees;
  bool SansErreur = false;
  TDateTime DateDImport;
  UString CheminFichier;
  UString NomFichier;
  TDateTime DateModifFichier;
  TypeProduitsMessage ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeNetSourceImportAuto,
                  (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                   DateModifFichier, ProduitsUtilisateurs))

// The path is stored only: the import that opens it checks it.
class TNetSourceImportAuto : public TNetXiTransType<TypeSourceImportAuto, TypeNetSourceImportAuto> {
 public:
  TS_CLASSE(TNetSourceImportAuto, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Copies of the users base: the source is looked up by its Ident in the
// users base; an unknown source is no error. A new article (mode 0) keeps
// its link only while the source still carries the copy's name.

TXiClientServeur_* TableGroupes() {
  return GetTableGroupesUtilisateurs();
}
TXiClientServeur_* TableUtilisateurs() {
  return GetTableUtilisateurs();
}

uint32_t NumeroSource(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent ? ATable->GetNumeroParIdent(AIdent) : 0;
}
uint32_t IdentSource(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero && ATable->ArticleExiste(ANumero) ? ATable->GetIdent(ANumero) : 0;
}

class TNetCopieGroupeUtilisateur
    : public TNetXiScoType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
 public:
  TS_CLASSE(TNetCopieGroupeUtilisateur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetCopieGroupeUtilisateur& s,
                                TypeCopieGroupeUtilisateur& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    TXiGroupeUtilisateurs* t = GetTableGroupesUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    if (AMode == 0 && m.NumeroOriginal && t->Article(m.NumeroOriginal).Nom != m.Nom)
      m.NumeroOriginal = 0;
  }
  void ApresConversionVersNet(const TypeCopieGroupeUtilisateur& m, TypeNetCopieGroupeUtilisateur& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.IdentOriginal = IdentSource(TableGroupes(), m.NumeroOriginal);
  }
};

void ReferencesCopieUtilisateur(std::vector<TReferenceStockee>& r) {
  r.push_back(RefCiv(u"IdentCopieGroupe", u"NumeroCopieGroupe",
                     TXiCopieGroupeUtilisateur::ClasseStatique(), false));
}

class TNetCopieUtilisateur : public TNetXiScoType<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
 public:
  TS_CLASSE(TNetCopieUtilisateur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesCopieUtilisateur(r);
  }
  void ApresConversionDepuisNet(const TypeNetCopieUtilisateur& s, TypeCopieUtilisateur& m,
                                IPtr<IErreur>&, int32_t AMode) override {
    TXiUtilisateur* t = GetTableUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    if (AMode == 0 && m.NumeroOriginal) {
      const TypeUtilisateur& u = t->Article(m.NumeroOriginal);
      if (u.Nom != m.Nom || u.Prenom != m.Prenom) m.NumeroOriginal = 0;
    }
  }
  void ApresConversionVersNet(const TypeCopieUtilisateur& m, TypeNetCopieUtilisateur& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.IdentOriginal = IdentSource(TableUtilisateurs(), m.NumeroOriginal);
  }
};

// Files below 22.0.0 have no first name: the link is tested on the name
// alone.
class TNetCopieUtilisateurAvant22_0_0
    : public TNetXiScoTypeAncien<TypeCopieUtilisateur, TypeNetCopieUtilisateurAvant22_0_0> {
 public:
  TS_CLASSE(TNetCopieUtilisateurAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesCopieUtilisateur(r);
  }
  void ApresConversionDepuisNet(const TypeNetCopieUtilisateurAvant22_0_0& s,
                                TypeCopieUtilisateur& m, IPtr<IErreur>&, int32_t AMode) override {
    TXiUtilisateur* t = GetTableUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    if (AMode == 0 && m.NumeroOriginal && t->Article(m.NumeroOriginal).Nom != m.Nom)
      m.NumeroOriginal = 0;
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationRapportDImport() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"RAPPORTDIMPORT";
    r.ClasseTable = &TXiRapportDImport::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetRapportDImport>;
    const TypeVersion v{20, 0, 0, 0};
    r.Depuis = {v, v, v, TypeVersion{10, 0, 0, 0}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSourceImportAuto() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"SOURCEIMPORTAUTO";
    r.ClasseTable = &TXiSourceImportAuto::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetSourceImportAuto>;
    r.Depuis = {TypeVersion{21, 0, 0, 0}, TypeVersion{21, 0, 0, 0}, TypeVersion{22, 0, 0, 0},
                TypeVersion{10, 0, 0, 0}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCopieGroupeUtilisateur() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"COPIEGROUPEUTILISATEUR", &TXiCopieGroupeUtilisateur::ClasseStatique(),
                    &ConstruireForme<TNetCopieGroupeUtilisateur>, KDepuis20);
  return d;
}

const TDeclarationTableStockee& DeclarationCopieUtilisateur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"COPIEUTILISATEUR", &TXiCopieUtilisateur::ClasseStatique(),
                      &ConstruireForme<TNetCopieUtilisateur>, KDepuis20);
    r.FormesAnciennes = {
        {TypeVersion{22, 0, 0}, &ConstruireForme<TNetCopieUtilisateurAvant22_0_0>}};
    return r;
  }();
  return d;
}

void AjouterDeclarationsImportsCopies(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationCopieGroupeUtilisateur(), &DeclarationCopieUtilisateur(),
        &DeclarationRapportDImport(), &DeclarationSourceImportAuto()})
    AListe.push_back(d);
}

}  // namespace tessaron
