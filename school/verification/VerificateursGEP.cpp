// The verifiers of the national staging tables: a broken reference is
// deleted, cleared, or pointed at the main establishment, the reserved
// contract or the reserved exit regime; the names of a unique key are kept
// trimmed (suffixed "_<i>" when the trimmed key is taken) through the tables'
// services; divisions' parts, group-division links and teacher links checked.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Tests the staging records one at a time, by their references and, for some tables, by a check
// class. The template TVerificationSansEspaceGEP holds the whole sequence for names: test, trim,
// suffix, write, and deletion if that was not enough. Its derived classes say which fields take
// the suffix, how another holder of the key is found, and which service writes or deletes. The
// template rereads the record at each step, whereas the teacher-link check hands its list from
// Tester to Corriger in a member and needs both on the same object. The closing declarations tie
// tables to references and checks.
TS_RESOURCESTRING(RS_GEPPartieSansDivision, u"Partie de DivisionGEP sans divisionGEP numéro ");
TS_RESOURCESTRING(RS_GEPGroupeIncorrect,
                  u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro ");
// From here on the number is placed by Format at the %d, so these texts need no blank at the end,
// unlike the two above, to which it is appended.
TS_RESOURCESTRING(RS_GEPEleveExiste, u"L'élève GEP numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GEPEleveEspaces,
                  u"Le nom ou prénom de l'élève GEP numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GEPEleveCorrection, u"Correction nom et prénom de l'élève GEP numéro %d");
TS_RESOURCESTRING(RS_GEPEleveSuppression, u"Suppression du EleveGEP numéro %d");
TS_RESOURCESTRING(RS_GEPRespExiste, u"Le responsable gep numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GEPRespEspaces,
                  u"Une des clés uniques du responsable gep numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GEPRespCorrection, u"Trim sur clés uniques du responsable gep numéro %d");
TS_RESOURCESTRING(RS_GEPRespSuppression, u"Suppression du ResponsableGEP numéro %d");
TS_RESOURCESTRING(RS_GEPProfEspaces,
                  u"Le nom ou prénom du prof gep numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GEPProfCorrection, u"Correction nom et prénom du professeur gep numéro %d");
TS_RESOURCESTRING(RS_GEPProfSuppression, u"Suppression du ProfesseurGEP numéro %d");
TS_RESOURCESTRING(RS_GEPDivisionExiste,
                  u"Le nom de la division gep numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GEPDivisionEspaces,
                  u"Le nom de la division gep numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GEPDivisionCorrection, u"Correction Nom pour la division GEP numéro %d");
TS_RESOURCESTRING(RS_GEPDivisionSuppression, u"Suppression du DivisionGEP numéro %d");
TS_RESOURCESTRING(RS_GEPGroupeExiste, u"Le nom du groupe gep numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GEPGroupeEspaces, u"Le nom du groupe gep numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GEPGroupeCorrection, u"Correction Nom pour le groupe GEP numéro %d");
TS_RESOURCESTRING(RS_GEPGroupeSuppression, u"Suppression du GroupeGEP numéro %d");
TS_RESOURCESTRING(RS_GEPMatiereExiste,
                  u"La matière GEP numéro %d existe déjà avec code sans espace");
TS_RESOURCESTRING(RS_GEPMatiereEspaces,
                  u"La matière GEP numéro %d contient des espaces sur code et/ou libellé");
TS_RESOURCESTRING(RS_GEPMatiereCorrection, u"Correction d'espaces pour la matière GEP numéro %d");
TS_RESOURCESTRING(RS_GEPMatiereSuppression, u"Suppression du MatiereGEP numéro %d");
// The three numbers are the link, its staging teacher and its teacher, in the order in which
// Tester passes them to Format; the text and the call have to change together.
TS_RESOURCESTRING(RS_GEPLienProfPlusieurs,
                  u"NumeroProfesseurGEP référencé plusieurs fois pour la "
                  u"relationProfesseurProfesseurGEP %d (professeurGEP=%d professeur=%d)");
TS_RESOURCESTRING(RS_GEPLienProfSuppression,
                  u"Suppression du RelationProfesseurProfesseurGEP numéro %d");

namespace verif_gep {

// Given by address to the NumeroContrat declarations below, so the contract is looked up in the
// base at each call and not fixed when the declaration is built.
uint32_t ContratReserve(TBaseXiSco* ABase) {
  return ABase->XiContrat()->NumeroContratParDefaut();
}

uint32_t RegimeSortieReserve(TBaseXiSco* ABase) {
  // The table is found by its name, so the cast checks its type. If it is absent or of another
  // type the pointer is null, and the result is 0, that is no regime.
  auto* t = dynamic_cast<TXiRegimeSortie*>(TableDeclaree(ABase, u"TXiRegimeSortie"));
  return t ? t->NumeroRegimeStandard() : 0;
}

// The names of a unique key trimmed of the blanks around them. The first
// attempt trims them and, while another record holds the candidate key,
// appends "_<i>" to the suffixed fields (the suffix replaces the last one);
// the record is written through its service. A later attempt deletes it
// through its service and ends the checks on it.
template <class R>
class TVerificationSansEspaceGEP : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationSansEspaceGEP, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    // Compares the record with a trimmed copy of itself. A record with no blanks around its fields
    // passes even when another record holds the same key: the search for another holder merely
    // chooses the text.
    AErreur.reset();
    R r;
    if (!Table()->Lire(n, r)) return;
    const R t = Rogne(r);
    if (!Differe(r, t)) return;
    // The pointer has to be tested first: a null Existe skips the search and keeps LExiste false,
    // so the next line does not dereference it.
    const bool LExiste = Textes().Existe != nullptr && Autre(n, t) != 0;
    AErreur =
        GenerationErreurStandard(Format(LExiste ? *Textes().Existe : *Textes().Espaces, {n}), n);
  }
  // Works from the stored record, not from what the test found. A code " MATH " that nobody else
  // holds becomes "MATH"; if "MATH" is taken it becomes "MATH_1", and if that is taken too,
  // "MATH_2".
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // Counts 0 and 1 both lead to the trimming. A higher count means that the blanks outlived the
    // first correction, since a trimmed record passes the test.
    if (AOptions.NbCorrections > 1) {
      AOptions.SetInterrompu(true);
      Detruire(n);
      AErreur = Nouveau<TErreur>(Format(*Textes().Suppression, {n}));
      return;
    }
    const R r = Table()->Article(n);
    const R t = Rogne(r);
    // The search bears on the suffix, not on the name: it starts from an empty suffix, and the
    // lambda tells whether the key carrying the suffix is taken. Each try starts again from t, so
    // "_1" is followed by "_2" and not by "_1_2".
    const UString LSuffixe = NomLibre(
        u"", [&](const UString& s) { return Autre(n, Suffixe(t, s)) != 0; }, Libre());
    // The record as read goes along with the corrected one, so that Ecrire can tell which fields
    // changed.
    Ecrire(n, r, Suffixe(t, LSuffixe));
    AErreur = Nouveau<TErreur>(Format(*Textes().Correction, {n}));
    // The record is tested again, which shows whether the write really removed the blanks.
    AOptions.Continuer = true;
  }

 protected:
  // Only Existe is tested for null before use; the other three are dereferenced directly and must
  // be set.
  struct TTextes {
    const TChaineRessource* Existe;  // none: the blanks text only
    const TChaineRessource* Espaces;
    const TChaineRessource* Correction;
    const TChaineRessource* Suppression;
  };
  virtual const TTextes& Textes() const = 0;
  // The fields that take the suffix.
  virtual std::vector<UString R::*> Cles() const = 0;
  // A field trimmed and never suffixed; none by default.
  virtual UString R::*RogneSeul() const { return nullptr; }
  // The suffixes tried: "_1".."_99" then "_100" untested by default.
  virtual TOptionsNomLibre Libre() const { return {.Max = 99, .AuDela = true}; }
  // Another record than n holding the key of ACle; 0 when none.
  virtual uint32_t Autre(uint32_t n, const R& ACle) const = 0;
  // AAvant is the record as stored, AApres the trimmed and possibly suffixed one. An
  // implementation writes through the table's service and may use the pair to skip unchanged
  // fields.
  virtual void Ecrire(uint32_t n, const R& AAvant, const R& AApres) = 0;
  virtual void Detruire(uint32_t n) = 0;

  // The cast is not checked at run time: R has to be the record type of the table for which the
  // check is declared, otherwise records would be read as another type.
  TXiSco<R>* Table() const { return static_cast<TXiSco<R>*>(FXiObj); }
  // Finding the record itself is no conflict: for record 7, a lookup that answers 7 gives 0 and
  // one that answers 9 gives 9.
  static uint32_t SaufLui(uint32_t n, uint32_t k) { return k == n ? 0 : k; }

 private:
  // Returns a full copy in which just the key fields and the RogneSeul field are trimmed, so it
  // can serve both for the comparison and as the record to write.
  R Rogne(const R& r) const {
    R t = r;
    // The qualified name is needed: inside the class, a plain Rogne would find this member and not
    // the string function.
    for (UString R::*c : Cles()) t.*c = tessaron::Rogne(r.*c);
    if (UString R::*c = RogneSeul()) t.*c = tessaron::Rogne(r.*c);
    return t;
  }
  bool Differe(const R& r, const R& t) const {
    for (UString R::*c : Cles())
      if (r.*c != t.*c) return true;
    // The field that is trimmed without being suffixed counts too, so blanks around a label are
    // enough to report a record whose key has none.
    UString R::*c = RogneSeul();
    return c != nullptr && r.*c != t.*c;
  }
  // An empty suffix gives t back, which is how the plain trimmed key is tried first. The suffix
  // goes on each field of Cles, and an empty field takes it like the others: "" with "_1" becomes
  // "_1".
  R Suffixe(const R& t, const UString& s) const {
    R x = t;
    for (UString R::*c : Cles()) x.*c = t.*c + s;
    return x;
  }
};

class TVerificateurNomPrenomEleveGEPSansTrim : public TVerificationSansEspaceGEP<TypeEleveGEP> {
 public:
  TS_CLASSE(TVerificateurNomPrenomEleveGEPSansTrim, TVerificationSansEspaceGEP<TypeEleveGEP>)

 protected:
  const TTextes& Textes() const override {
    static const TTextes t{&RS_GEPEleveExiste, &RS_GEPEleveEspaces, &RS_GEPEleveCorrection,
                           &RS_GEPEleveSuppression};
    return t;
  }
  std::vector<UString TypeEleveGEP::*> Cles() const override {
    // Both names take the same suffix, although one would be enough to change the key: if ("A",
    // "B") is taken, the pupil becomes ("A_1", "B_1").
    return {&TypeEleveGEP::Nom, &TypeEleveGEP::Prenom};
  }
  uint32_t Autre(uint32_t n, const TypeEleveGEP& e) const override {
    // The birth date belongs to the key, so pupils with the same names and different dates are not
    // in conflict. Neither the trimming nor the suffix changes it.
    return SaufLui(n, FBaseSco->XiEleveGEP()->TrouverParNomPrenomEtDateNaissance(
                          e.Nom, e.Prenom, e.InfoNaissance.Date));
  }
  void Ecrire(uint32_t n, const TypeEleveGEP&, const TypeEleveGEP& e) override {
    // The whole record is written, from a local copy, so there is no need to know which of the
    // names changed.
    TypeEleveGEP x = e;
    ServiceRequis<IServiceEleveGEPDirect>(FBaseXi)->ModifierSurModele(n, x);
  }
  void Detruire(uint32_t n) override {
    ServiceRequis<IServiceEleveGEPDirect>(FBaseXi)->Supprimer(n);
  }
};

class TVerificateurClesUniquesDeResponsableGEPSansTrim
    : public TVerificationSansEspaceGEP<TypeResponsableGEP> {
 public:
  TS_CLASSE(TVerificateurClesUniquesDeResponsableGEPSansTrim,
            TVerificationSansEspaceGEP<TypeResponsableGEP>)

 protected:
  const TTextes& Textes() const override {
    static const TTextes t{&RS_GEPRespExiste, &RS_GEPRespEspaces, &RS_GEPRespCorrection,
                           &RS_GEPRespSuppression};
    return t;
  }
  std::vector<UString TypeResponsableGEP::*> Cles() const override {
    // The first address line is suffixed as well, even when it is empty: if the key is taken, an
    // empty Adresse1 ends up as "_1".
    return {&TypeResponsableGEP::Nom, &TypeResponsableGEP::Prenoms, &TypeResponsableGEP::Adresse1};
  }
  uint32_t Autre(uint32_t n, const TypeResponsableGEP& r) const override {
    // NumeroCivilite is a part of the key that takes no suffix, being a number. Records that
    // differ by it alone are not in conflict.
    return SaufLui(n, FBaseSco->XiResponsableGEP()->TrouverParIdentiteExacte(
                          r.Nom, r.Prenoms, r.NumeroCivilite, r.Adresse1));
  }
  void Ecrire(uint32_t n, const TypeResponsableGEP&, const TypeResponsableGEP& r) override {
    TypeResponsableGEP x = r;
    ServiceRequis<IServiceResponsableGEP>(FBaseXi)->ModifierSurModele(n, x);
  }
  void Detruire(uint32_t n) override {
    ServiceRequis<IServiceResponsableGEP>(FBaseXi)->Supprimer(n);
  }
};

// Reported with the blanks text only; each name written only when it changed.
class TVerificateurNomPrenomSansTrimDeProfesseurGEP
    : public TVerificationSansEspaceGEP<TypeProfesseurGEP> {
 public:
  TS_CLASSE(TVerificateurNomPrenomSansTrimDeProfesseurGEP,
            TVerificationSansEspaceGEP<TypeProfesseurGEP>)

 protected:
  const TTextes& Textes() const override {
    // With no first text, Tester does not search for another holder. Corriger still calls Autre,
    // so a suffix is added when the trimmed names are taken.
    static const TTextes t{nullptr, &RS_GEPProfEspaces, &RS_GEPProfCorrection,
                           &RS_GEPProfSuppression};
    return t;
  }
  std::vector<UString TypeProfesseurGEP::*> Cles() const override {
    return {&TypeProfesseurGEP::Nom, &TypeProfesseurGEP::Prenom};
  }
  uint32_t Autre(uint32_t n, const TypeProfesseurGEP& p) const override {
    // The names are searched within the record's base establishment, so the same names under
    // another one bring no suffix.
    return SaufLui(n, FBaseSco->XiProfesseurGEP()->GetNumeroParNomPrenom(p.NumeroEtablissementBase,
                                                                         p.Nom, p.Prenom));
  }
  void Ecrire(uint32_t n, const TypeProfesseurGEP& AAvant,
              const TypeProfesseurGEP& AApres) override {
    IPtr<IServiceProfesseurGEP> s = ServiceRequis<IServiceProfesseurGEP>(FBaseXi);
    // With blanks around Nom alone and a free key, ModifierNom is the only call made. A suffix
    // changes both names, and then both calls run, the surname first.
    if (AApres.Nom != AAvant.Nom) s->ModifierNom(n, AApres.Nom);
    if (AApres.Prenom != AAvant.Prenom) s->ModifierPrenom(n, AApres.Prenom);
  }
  void Detruire(uint32_t n) override {
    ServiceRequis<IServiceProfesseurGEP>(FBaseXi)->Supprimer(n, true);
  }
};

// The last three: the trimmed name, then "_1".."_98", the last one kept
// even when taken.
constexpr TOptionsNomLibre KLibreGEP98{.Max = 98};

class TVerificateurNomDivisionGEPSansTrim : public TVerificationSansEspaceGEP<TypeDivisionGEP> {
 public:
  TS_CLASSE(TVerificateurNomDivisionGEPSansTrim, TVerificationSansEspaceGEP<TypeDivisionGEP>)

 protected:
  const TTextes& Textes() const override {
    static const TTextes t{&RS_GEPDivisionExiste, &RS_GEPDivisionEspaces, &RS_GEPDivisionCorrection,
                           &RS_GEPDivisionSuppression};
    return t;
  }
  std::vector<UString TypeDivisionGEP::*> Cles() const override { return {&TypeDivisionGEP::Nom}; }
  TOptionsNomLibre Libre() const override { return KLibreGEP98; }
  uint32_t Autre(uint32_t n, const TypeDivisionGEP& d) const override {
    // Partie belongs to the key, so a division and a class part may bear the same name in one
    // establishment. A division trimmed to "6A" becomes "6A_1" if another division has that name,
    // but not if a part has it.
    return SaufLui(
        n, FBaseSco->XiDivisionGEP()->GetNumeroParNom(d.NumeroEtablissementBase, d.Partie, d.Nom));
  }
  void Ecrire(uint32_t n, const TypeDivisionGEP&, const TypeDivisionGEP& d) override {
    // The name is the one field this check trims or suffixes, so it is written alone and without
    // comparison: Corriger runs for a name that had blanks.
    ServiceRequis<IServiceDivisionGEP>(FBaseXi)->ModifierNom(n, d.Nom);
  }
  void Detruire(uint32_t n) override {
    ServiceRequis<IServiceDivisionGEP>(FBaseXi)->Supprimer(n, true);
  }
};

class TVerificateurNomSansTrimDeGroupeGEP : public TVerificationSansEspaceGEP<TypeGroupeGEP> {
 public:
  TS_CLASSE(TVerificateurNomSansTrimDeGroupeGEP, TVerificationSansEspaceGEP<TypeGroupeGEP>)

 protected:
  const TTextes& Textes() const override {
    static const TTextes t{&RS_GEPGroupeExiste, &RS_GEPGroupeEspaces, &RS_GEPGroupeCorrection,
                           &RS_GEPGroupeSuppression};
    return t;
  }
  std::vector<UString TypeGroupeGEP::*> Cles() const override { return {&TypeGroupeGEP::Nom}; }
  TOptionsNomLibre Libre() const override { return KLibreGEP98; }
  uint32_t Autre(uint32_t n, const TypeGroupeGEP& g) const override {
    // The key is the establishment and the name, so the same group name in two establishments is
    // accepted.
    return SaufLui(n, FBaseSco->XiGroupeGEP()->GetNumeroParNom(g.NumeroEtablissementBase, g.Nom));
  }
  void Ecrire(uint32_t n, const TypeGroupeGEP&, const TypeGroupeGEP& g) override {
    ServiceRequis<IServiceGroupeGEP>(FBaseXi)->ModifierNom(n, g.Nom);
  }
  void Detruire(uint32_t n) override { ServiceRequis<IServiceGroupeGEP>(FBaseXi)->Supprimer(n); }
};

// Code suffixed, label only trimmed (it is no part of the key).
class TVerificateurCodeEtLibelleMatiereGEPSansTrim
    : public TVerificationSansEspaceGEP<TypeMatiereGEP> {
 public:
  TS_CLASSE(TVerificateurCodeEtLibelleMatiereGEPSansTrim,
            TVerificationSansEspaceGEP<TypeMatiereGEP>)

 protected:
  const TTextes& Textes() const override {
    static const TTextes t{&RS_GEPMatiereExiste, &RS_GEPMatiereEspaces, &RS_GEPMatiereCorrection,
                           &RS_GEPMatiereSuppression};
    return t;
  }
  std::vector<UString TypeMatiereGEP::*> Cles() const override { return {&TypeMatiereGEP::Code}; }
  // Trimmed and compared with the rest but left out of the suffix: if "MATH" is taken, code "
  // MATH" and label " Maths" become "MATH_1" and "Maths".
  UString TypeMatiereGEP::*RogneSeul() const override { return &TypeMatiereGEP::Libelle; }
  TOptionsNomLibre Libre() const override { return KLibreGEP98; }
  uint32_t Autre(uint32_t n, const TypeMatiereGEP& m) const override {
    return SaufLui(n,
                   FBaseSco->XiMatiereGEP()->GetNumeroParCode(m.NumeroEtablissementBase, m.Code));
  }
  void Ecrire(uint32_t n, const TypeMatiereGEP& AAvant, const TypeMatiereGEP& AApres) override {
    IPtr<IServiceMatiereGEP> s = ServiceRequis<IServiceMatiereGEP>(FBaseXi);
    // The code is written without a comparison, even when the blanks were around the label alone;
    // the label is written only when it changed.
    s->ModifierCode(n, AApres.Code);
    if (AApres.Libelle != AAvant.Libelle) s->ModifierLibelle(n, AApres.Libelle);
  }
  void Detruire(uint32_t n) override {
    ServiceRequis<IServiceMatiereGEP>(FBaseXi)->Supprimer(n, true);
  }
};

// One teacher link per staging teacher: of the links sharing it, those
// whose national number is not the staging teacher's go through the links'
// service. Those found by the test are what the correction walks.
class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP
    : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP,
            TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Emptied before the first return, so that links found for an earlier record do not reach
    // Corriger.
    FTableauRelation.clear();
    TXiRelationProfesseurProfesseurGEP* t = FBaseSco->XiRelationProfesseurProfesseurGEP();
    TypeRelationProfesseurProfesseurGEP r;
    if (!t->Lire(n, r)) return;
    // The list includes the link under test, so a single entry is the normal case. From two
    // entries on, the whole list is kept, and the correction treats the group at once, whichever
    // of its links was tested.
    const TCardinalDynArray l = t->ListerParProfesseurGEP(r.NumeroProfesseurGEP);
    if (l.size() < 2) return;
    FTableauRelation.assign(l.begin(), l.end());
    AErreur = GenerationErreurStandard(
        Format(RS_GEPLienProfPlusieurs, {n, r.NumeroProfesseurGEP, r.NumeroProfesseur}), n);
  }
  // The record number is ignored: the work bears on the list left by Tester, and the link under
  // test may be among those kept. Without a test before it, the list is empty and nothing is
  // deleted.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationProfesseurProfesseurGEP* t = FBaseSco->XiRelationProfesseurProfesseurGEP();
    // Taken out of the member before the loop, so that a second call with no new test has nothing
    // to delete.
    const std::vector<uint32_t> l = std::move(FTableauRelation);
    FTableauRelation.clear();
    // No new test is asked for, unlike in the names check: the link under test may be one of those
    // deleted below.
    AOptions.Continuer = false;
    for (uint32_t k : l) {
      TypeRelationProfesseurProfesseurGEP r;
      TypeProfesseurGEP p;
      // Each link is read again just before the decision, and one that cannot be read, or whose
      // staging teacher cannot be, is left alone for want of a number to compare. If the staging
      // teacher's NumeroIndividu is 500, link 3 carrying 500 is kept and link 8 carrying 501 is
      // deleted.
      if (!t->Lire(k, r) || !FBaseSco->XiProfesseurGEP()->Lire(r.NumeroProfesseurGEP, p) ||
          r.NumeroIndividuGEP == p.NumeroIndividu)
        continue;
      ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(FBaseXi)->Supprimer(k);
      IPtr<IErreur> e = Nouveau<TErreur>(Format(RS_GEPLienProfSuppression, {k}));
      // The first deletion becomes the error returned and the later ones are attached to it, so
      // one result covers the group. It stays null when no link was deleted.
      if (!AErreur)
        AErreur = e;
      else
        AErreur->AjouterResultat(e);
    }
  }

 private:
  std::vector<uint32_t> FTableauRelation;
};

// The parentheses around the braces make the list a single macro argument; without them the
// preprocessor would split it at its commas. An entry without a function is cleared when broken,
// while the exit regime and the base establishment get the number their function returns.
TS_VERIFICATEUR(EleveGEP,
                ({Modification(u"InfoNaissance.NumeroVilleNaissance"),
                  Modification(u"InfoNaissance.NumeroPaysNat"),
                  Modification(u"InfoNaissance.NumeroPaysNaissance"),
                  Modification(u"InfoAnneeEnCours.NumeroMEFGEP"),
                  Modification(u"InfoAnneeEnCours.NumeroRegimeEleve"),
                  Modification(u"InfoAnneeEnCours.NumeroStatutEleve"),
                  Modification(u"InfoAnneePrecedente.NumeroMEFGEP"),
                  Modification(u"InfoAnneePrecedente.NumeroEtablissement"),
                  Modification(u"NumeroDivision"), Modification(u"NumeroCoordonneesMemoire"),
                  Modification(u"NumeroProvenance"), Modification(u"NumeroMotifDeSortie"),
                  Modification(u"InfoAnneeEnCours.NumeroRegimeSortie", &RegimeSortieReserve),
                  Modification(u"NumeroEtablissementBase", &EtablissementPrincipal)}),
                &FabriquerVerification<TVerificateurNomPrenomEleveGEPSansTrim>);
// No entry has a replacement function here: a broken reference is cleared and the record stays,
// with its names checked separately.
TS_VERIFICATEUR(ResponsableGEP,
                ({Modification(u"NumeroVille"), Modification(u"NumeroPays"),
                  Modification(u"NumeroCivilite"), Modification(u"NumeroSituation"),
                  Modification(u"NumeroProfession")}),
                &FabriquerVerification<TVerificateurClesUniquesDeResponsableGEPSansTrim>);
// The base establishment is replaced rather than cleared, and it is also the one within which the
// names check looks for another holder. Grade and function are simply cleared.
TS_VERIFICATEUR(ProfesseurGEP,
                ({Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                  Modification(u"NumeroGrade"), Modification(u"NumeroFonctionProf")}),
                &FabriquerVerification<TVerificateurNomPrenomSansTrimDeProfesseurGEP>);
// A class part is the part of some division.
class TVerificateurDivisionGEPSiPartie : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeDivisionGEP d;
    // An ordinary division stops at the Partie test, before the lookup. For a part, an answer of 0
    // means that no division claims it, and the inherited correction deletes it.
    if (!FBaseSco->XiDivisionGEP()->Lire(ANumeroArticle, d) || !d.Partie ||
        FBaseSco->XiRelationGroupeDivisionGEP()->GetGroupeClassePartie(ANumeroArticle) != 0)
      return;
    AErreur = GenerationErreurStandard(
        Charger(RS_GEPPartieSansDivision) + NumeroTexte(ANumeroArticle), ANumeroArticle);
  }
};

// The group of a component link is a staging group, of a class-part link a
// staging division.
class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationGroupeDivisionGEP r;
    if (!FBaseSco->XiRelationGroupeDivisionGEP()->Lire(ANumeroArticle, r)) return;
    // NumeroGroupe points into one of two tables according to the kind of link:
    // tgr_GroupeComposante selects the groups, another kind the divisions. The same number may
    // exist in both, so a search in the wrong table could accept a broken link or delete a good
    // one.
    const bool LExiste = r.GenreRelationRessourceGEP == tgr_GroupeComposante
                             ? FBaseSco->XiGroupeGEP()->ArticleExiste(r.NumeroGroupe)
                             : FBaseSco->XiDivisionGEP()->ArticleExiste(r.NumeroGroupe);
    if (LExiste) return;
    AErreur = GenerationErreurStandard(Charger(RS_GEPGroupeIncorrect) + NumeroTexte(ANumeroArticle),
                                       ANumeroArticle);
  }
};

// Two checks of different outcome share this table: a part with no division is deleted at once,
// whereas a name with blanks is first trimmed. Among the references, the main teacher is cleared,
// and the establishment and the contract are replaced.
const TDeclarationVerificateur& VerificateurDivisionGEP() {
  static const TDeclarationVerificateur d{
      u"TVerificateurDivisionGEP",
      u"TXiDivisionGEP",
      {Modification(u"NumeroProfPrincipal"),
       Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
       Modification(u"NumeroContrat", &ContratReserve)},
      {&FabriquerVerification<TVerificateurDivisionGEPSiPartie>,
       &FabriquerVerification<TVerificateurNomDivisionGEPSansTrim>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDivisionGEP);
// The replacements are the same as for a division: the main establishment and the reserved
// contract.
TS_VERIFICATEUR(GroupeGEP,
                ({Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                  Modification(u"NumeroContrat", &ContratReserve)}),
                &FabriquerVerification<TVerificateurNomSansTrimDeGroupeGEP>);
TS_VERIFICATEUR(MatiereGEP, ({Modification(u"NumeroEtablissementBase", &EtablissementPrincipal)}),
                &FabriquerVerification<TVerificateurCodeEtLibelleMatiereGEPSansTrim>);
// This form serves tables that have no check class here: their references are the whole rule, and
// they are given as plain arguments with no braces to protect.
TS_VERIFICATEUR_REFERENCES(MEFGEP, Modification(u"NumeroMEFStat4"));
// A broken modality, subject, teacher or group deletes the service. A broken discipline is cleared
// and a broken establishment replaced, so the record outlives both.
TS_VERIFICATEUR_REFERENCES(ServiceGEP, Suppression(u"NumeroModalite"),
                           Suppression(u"NumeroMatiere"), Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroGroupe"), Modification(u"NumeroDiscipline"),
                           Modification(u"NumeroEtablissement", &EtablissementPrincipal));
// NumeroGroupe is not among the references, because the table it points into depends on the kind
// of link; the check class follows it instead.
const TDeclarationVerificateur& VerificateurRelationGroupeDivisionGEP() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationGroupeDivisionGEP",
      u"TXiRelationGroupeDivisionGEP",
      {Suppression(u"NumeroDivision")},
      {&FabriquerVerification<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationGroupeDivisionGEP);
// A link with a broken end is deleted by its references; the check class deals with links whose
// ends exist but which share a staging teacher.
TS_VERIFICATEUR(
    RelationProfesseurProfesseurGEP,
    ({Suppression(u"NumeroProfesseur"), Suppression(u"NumeroProfesseurGEP")}),
    &FabriquerVerification<TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP>);
// A broken end is cleared here and the link record is kept, unlike in the link tables that follow,
// so code that walks these links has to expect a missing pupil or responsable.
TS_VERIFICATEUR_REFERENCES(RelationEleveGEPResponsableGEP, Modification(u"NumeroEleveGEP"),
                           Modification(u"NumeroResponsableGEP"),
                           Modification(u"NumeroLienParente"));
// From here to the last declaration each table is declared with two references, both of
// Suppression: the loss of either end is enough to delete the link.
TS_VERIFICATEUR_REFERENCES(RelationBourseEleveGEP, Suppression(u"NumeroBourse"),
                           Suppression(u"NumeroEleveGEP"));
TS_VERIFICATEUR_REFERENCES(RelationCoursServiceGEP, Suppression(u"NumeroCoursKiv"),
                           Suppression(u"NumeroServiceGEP"));
TS_VERIFICATEUR_REFERENCES(RelationDivisionMEFGEP, Suppression(u"NumeroDivision"),
                           Suppression(u"NumeroMEF"));
TS_VERIFICATEUR_REFERENCES(RelationGroupeEleveGEP, Suppression(u"NumeroEleveGEP"),
                           Suppression(u"NumeroGroupeGEP"));
TS_VERIFICATEUR_REFERENCES(RelationMatiereEleveGEP, Suppression(u"NumeroEleveGEP"),
                           Suppression(u"NumeroMatiereGEP"));
TS_VERIFICATEUR_REFERENCES(RelationMatiereMatiereGEP, Suppression(u"NumeroMatiere"),
                           Suppression(u"NumeroMatiereGEP"));
TS_VERIFICATEUR_REFERENCES(RelationMatiereMEFGEP, Suppression(u"NumeroMatiereGEP"),
                           Suppression(u"NumeroMEFGEP"));
TS_VERIFICATEUR_REFERENCES(RelationProfesseurGEPDisciplineGEP, Suppression(u"NumeroProfesseurGEP"),
                           Suppression(u"NumeroDisciplineGEP"));

}  // namespace verif_gep

}  // namespace tessaron
