// The national staging tables of the verifiers' tests: recording doubles
// of their services and the records a test breaks on purpose, over the
// forecast kit's small school.
#pragma once

#include <functional>
#include <string>

#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

// The staging tables' services as the verifiers use them: each call noted,
// the record written as the service would. "<service>.ecritures sourd" in
// the journal's failures (service "EleveGEP"...) makes every write of that
// service a noted call that does nothing, "<call> sourd" that call.
template <class T, class R>
void EcrireGEP(TJournal* J, const std::string& AAppel, T* ATable, uint32_t n,
               const std::function<void(R&)>& AChanger) {
  // Noted before the mute test, so a muted write still shows in the journal and a test can tell a
  // call without effect from no call at all.
  J->Noter(AAppel);
  // The key is the text before the first dot: "EleveGEP.ModifierSurModele 12" gives
  // "EleveGEP.ecritures", whatever the method or the record number.
  if (Sourd(J, AAppel.substr(0, AAppel.find('.')) + ".ecritures")) return;
  // Read, change, write back: the caller's function touches only the fields it names and the rest
  // of the record is kept as stored.
  R r = ATable->Article(n);
  AChanger(r);
  ATable->Modifier(n, r);
}
// Deletes a staging record unless that call is muted. The key is the whole noted text, number and
// options included, so one deletion can be muted while others of the same service work.
template <class T>
void SupprimerGEP(TJournal* J, const std::string& AAppel, T* ATable, uint32_t n) {
  J->Noter(AAppel);
  if (!Sourd(J, AAppel)) ATable->DoSupprimer(n);
}

// Pupils' staging records. As in the other doubles below, J and B come from TDouble, and the text
// noted is the service's key, a dot, the method and the record number.
class TElevesGEPVerifEssai : public TDouble, public TNonApplicable_IServiceEleveGEPDirect {
 public:
  TS_CLASSE(TElevesGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceEleveGEPDirect)
  using TDouble::TDouble;
  // The lambda replaces the whole record with the one passed in, so a field the verifier left
  // stale in its copy is written too. The journal shows only the number; the content has to be
  // checked in the table.
  void ModifierSurModele(uint32_t n, TypeEleveGEP& e) override {
    EcrireGEP<TXiEleveGEP, TypeEleveGEP>(J, "EleveGEP.ModifierSurModele " + N(n), B->XiEleveGEP(),
                                         n, [&](TypeEleveGEP& r) { r = e; });
  }
  void Supprimer(uint32_t n) override {
    SupprimerGEP(J, "EleveGEP.Supprimer " + N(n), B->XiEleveGEP(), n);
  }
};

// Guardians' staging records, handled like the pupils': a full record replaces the stored one.
class TResponsablesGEPVerifEssai : public TDouble, public TNonApplicable_IServiceResponsableGEP {
 public:
  TS_CLASSE(TResponsablesGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceResponsableGEP)
  using TDouble::TDouble;
  // The template arguments are spelled out because a lambda doesn't let the compiler deduce R from
  // the std::function parameter.
  void ModifierSurModele(uint32_t n, TypeResponsableGEP& x) override {
    EcrireGEP<TXiResponsableGEP, TypeResponsableGEP>(J, "ResponsableGEP.ModifierSurModele " + N(n),
                                                     B->XiResponsableGEP(), n,
                                                     [&](TypeResponsableGEP& r) { r = x; });
  }
  void Supprimer(uint32_t n) override {
    SupprimerGEP(J, "ResponsableGEP.Supprimer " + N(n), B->XiResponsableGEP(), n);
  }
};

// Teachers' staging records. Here the repairs change one field at a time, so surname and first
// name are noted as two separate calls.
class TProfesseursGEPVerifEssai : public TDouble, public TNonApplicable_IServiceProfesseurGEP {
 public:
  TS_CLASSE(TProfesseursGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceProfesseurGEP)
  using TDouble::TDouble;
  // Only the surname changes; the new value isn't part of the noted text and must be read from the
  // table.
  void ModifierNom(uint32_t n, const UString& s) override {
    EcrireGEP<TXiProfesseurGEP, TypeProfesseurGEP>(J, "ProfesseurGEP.ModifierNom " + N(n),
                                                   B->XiProfesseurGEP(), n,
                                                   [&](TypeProfesseurGEP& r) { r.Nom = s; });
  }
  void ModifierPrenom(uint32_t n, const UString& s) override {
    EcrireGEP<TXiProfesseurGEP, TypeProfesseurGEP>(J, "ProfesseurGEP.ModifierPrenom " + N(n),
                                                   B->XiProfesseurGEP(), n,
                                                   [&](TypeProfesseurGEP& r) { r.Prenom = s; });
  }
  // ARelations changes only the text, as in "ProfesseurGEP.Supprimer 5 relations": the same record
  // is deleted either way. A key meant to mute this call must include the suffix.
  void Supprimer(uint32_t n, bool ARelations) override {
    SupprimerGEP(J, "ProfesseurGEP.Supprimer " + N(n) + (ARelations ? " relations" : ""),
                 B->XiProfesseurGEP(), n);
  }
};

// Classes' staging records, renamed or deleted.
class TDivisionsGEPVerifEssai : public TDouble, public TNonApplicable_IServiceDivisionGEP {
 public:
  TS_CLASSE(TDivisionsGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceDivisionGEP)
  using TDouble::TDouble;
  void ModifierNom(uint32_t n, const UString& s) override {
    EcrireGEP<TXiDivisionGEP, TypeDivisionGEP>(J, "DivisionGEP.ModifierNom " + N(n),
                                               B->XiDivisionGEP(), n,
                                               [&](TypeDivisionGEP& r) { r.Nom = s; });
  }
  // ADeferencer is noted as a suffix and not acted on: the double does no dereferencing of its
  // own, it deletes the record.
  void Supprimer(uint32_t n, bool ADeferencer) override {
    SupprimerGEP(J, "DivisionGEP.Supprimer " + N(n) + (ADeferencer ? " deferencer" : ""),
                 B->XiDivisionGEP(), n);
  }
};

// Groups' staging records; unlike the divisions, their deletion takes no option, so the noted text
// ends with the number.
class TGroupesGEPVerifEssai : public TDouble, public TNonApplicable_IServiceGroupeGEP {
 public:
  TS_CLASSE(TGroupesGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceGroupeGEP)
  using TDouble::TDouble;
  void ModifierNom(uint32_t n, const UString& s) override {
    EcrireGEP<TXiGroupeGEP, TypeGroupeGEP>(J, "GroupeGEP.ModifierNom " + N(n), B->XiGroupeGEP(), n,
                                           [&](TypeGroupeGEP& r) { r.Nom = s; });
  }
  void Supprimer(uint32_t n) override {
    SupprimerGEP(J, "GroupeGEP.Supprimer " + N(n), B->XiGroupeGEP(), n);
  }
};

// Subjects' staging records. Code and label changes carry the new value in the journal, unlike the
// name changes above.
class TMatieresGEPVerifEssai : public TDouble, public TNonApplicable_IServiceMatiereGEP {
 public:
  TS_CLASSE(TMatieresGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceMatiereGEP)
  using TDouble::TDouble;
  // A new code FR on record 4 is noted as "MatiereGEP.ModifierCode 4 FR", so a test can check the
  // value proposed even when the service's writes are muted.
  void ModifierCode(uint32_t n, const UString& s) override {
    EcrireGEP<TXiMatiereGEP, TypeMatiereGEP>(
        J, "MatiereGEP.ModifierCode " + N(n) + " " + VersUtf8(s), B->XiMatiereGEP(), n,
        [&](TypeMatiereGEP& r) { r.Code = s; });
  }
  void ModifierLibelle(uint32_t n, const UString& s) override {
    EcrireGEP<TXiMatiereGEP, TypeMatiereGEP>(
        J, "MatiereGEP.ModifierLibelle " + N(n) + " " + VersUtf8(s), B->XiMatiereGEP(), n,
        [&](TypeMatiereGEP& r) { r.Libelle = s; });
  }
  // As with the teachers, the flag appears in the text and leads to no other deletion.
  void Supprimer(uint32_t n, bool ARelations) override {
    SupprimerGEP(J, "MatiereGEP.Supprimer " + N(n) + (ARelations ? " relations" : ""),
                 B->XiMatiereGEP(), n);
  }
};

// Links between the base's teachers and staging teachers; deletion is the one call handled here.
class TLiensProfesseursGEPVerifEssai
    : public TDouble,
      public TNonApplicable_IServiceRelationProfesseurProfesseurGEP {
 public:
  TS_CLASSE(TLiensProfesseursGEPVerifEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfesseurProfesseurGEP)
  using TDouble::TDouble;
  // The journal's key is "LienProfesseurGEP", shorter than the interface's name; expectations and
  // failure keys must use this spelling.
  void Supprimer(uint32_t n) override {
    SupprimerGEP(J, "LienProfesseurGEP.Supprimer " + N(n), B->XiRelationProfesseurProfesseurGEP(),
                 n);
  }
};

// Whether a call starting with AAppel (the whole call, or followed by its
// other arguments) was noted.
inline bool Appele(const TJournal& J, const std::string& AAppel) {
  // The added space keeps numbers apart: "EleveGEP.Supprimer 1" matches itself and the same call
  // with options after it, but not "EleveGEP.Supprimer 12".
  for (const std::string& a : J.Appels)
    if (a == AAppel || a.starts_with(AAppel + " ")) return true;
  return false;
}

// Fixture over the forecast kit's school: its constructor puts the doubles in place, and its
// factories write the staging records a test then damages.
class StagingGEP : public PrevisionVerifiee {
 public:
  StagingGEP() {
    // The base class is fully constructed before this body runs, so its services exist by now and
    // the staging doubles can be put in their place, one for each interface.
    Substituer<IServiceEleveGEPDirect, TElevesGEPVerifEssai>();
    Substituer<IServiceResponsableGEP, TResponsablesGEPVerifEssai>();
    Substituer<IServiceProfesseurGEP, TProfesseursGEPVerifEssai>();
    Substituer<IServiceDivisionGEP, TDivisionsGEPVerifEssai>();
    Substituer<IServiceGroupeGEP, TGroupesGEPVerifEssai>();
    Substituer<IServiceMatiereGEP, TMatieresGEPVerifEssai>();
    Substituer<IServiceRelationProfesseurProfesseurGEP, TLiensProfesseursGEPVerifEssai>();
  }
  // A staging record whose key names all hold ANom (a subject's code; its
  // label "Libellé").
  uint32_t EleveGEP(const UString& ANom) {
    TypeEleveGEP e;
    B()->XiEleveGEP()->ValeursParDefaut(e);
    // Two calls with the same name give two pupils alike in surname, first name and birth date,
    // which is how a test obtains a duplicate.
    e.Nom = e.Prenom = ANom;
    e.InfoNaissance.Date = TDateTime(40000);
    return E.Refs.Creer(B()->XiEleveGEP(), e);
  }
  uint32_t ResponsableGEP(const UString& ANom) {
    TypeResponsableGEP r;
    B()->XiResponsableGEP()->ValeursParDefaut(r);
    // The first address line gets the name as well, so two guardians of the same name also share
    // that address line.
    r.Nom = r.Prenoms = r.Adresse1 = ANom;
    return B()->XiResponsableGEP()->CreerArticle(r);
  }
  uint32_t ProfesseurGEP(const UString& ANom, const UString& AIndividu = {}) {
    TypeProfesseurGEP p;
    B()->XiProfesseurGEP()->ValeursParDefaut(p);
    p.Nom = p.Prenom = ANom;
    // Without an identifier each teacher gets a fresh one from the counter: I1, then I2. A test
    // passes AIndividu to choose it, for instance to give two teachers the same one or to match a
    // link.
    p.NumeroIndividu = AIndividu.empty() ? U("I" + std::to_string(++FCompteur)) : AIndividu;
    return E.Refs.Creer(B()->XiProfesseurGEP(), p);
  }
  uint32_t Division(const UString& ANom, bool APartie = false) {
    TypeDivisionGEP d;
    B()->XiDivisionGEP()->ValeursParDefaut(d);
    d.Nom = ANom;
    // APartie marks the division as a part; it defaults to false.
    d.Partie = APartie;
    return E.Refs.Creer(B()->XiDivisionGEP(), d);
  }
  uint32_t GroupeGEP(const UString& ANom) {
    TypeGroupeGEP g;
    B()->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    return E.Refs.Creer(B()->XiGroupeGEP(), g);
  }
  uint32_t MatiereGEP(const UString& ACode, const UString& ALibelle = u"Libellé") {
    TypeMatiereGEP m;
    B()->XiMatiereGEP()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    // The counter is shared with the teachers' identifiers: a teacher and then a subject give I1
    // and M2. The registration number therefore differs even between subjects with the same code.
    m.Matricule = U("M" + std::to_string(++FCompteur));
    return E.Refs.Creer(B()->XiMatiereGEP(), m);
  }
  // Ties a group to a division by record numbers, with the kind of relation as given. The numbers
  // aren't checked here, so a test can name a record it has deleted or never made.
  uint32_t Lien(TypeGenreRelationRessourceGEP g, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP r;
    r.GenreRelationRessourceGEP = g;
    r.NumeroGroupe = AGroupe;
    r.NumeroDivision = ADivision;
    return B()->XiRelationGroupeDivisionGEP()->CreerArticle(r);
  }
  // A teacher of the base, and its link to a staging teacher.
  uint32_t Professeur(const UString& ANom) {
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return E.Refs.Creer(B()->XiProfesseur(), p);
  }
  // The identifier is passed separately and not read from the staging teacher, so a link can be
  // made that agrees by record number but not by identifier, or the reverse.
  uint32_t LienProfesseur(uint32_t AProfesseur, uint32_t AProfesseurGEP, const UString& AIndividu) {
    TypeRelationProfesseurProfesseurGEP r;
    r.NumeroProfesseur = AProfesseur;
    r.NumeroProfesseurGEP = AProfesseurGEP;
    r.NumeroIndividuGEP = AIndividu;
    return B()->XiRelationProfesseurProfesseurGEP()->CreerArticle(r);
  }

 private:
  // Starts at 0 and is incremented before use, so the first generated suffix is 1.
  int FCompteur = 0;
};

}  // namespace tessaron::essai_prevision_verifiee
