/*
 * Converts pupil records and those around them, such as exemptions, medical files, attached
 * documents and pupil files, between stored and memory layouts. The generic base copies plain
 * fields and translates the references named by DeclarerReferences; hooks or extra plans then
 * handle what it cannot, namely references whose table depends on a kind, and sub-records. Those
 * plans are built in AfterConstruction and must exist before any conversion. Tables whose layout
 * has changed have separate forms for reading and writing an older layout, chosen by the Forme
 * functions. The Declaration functions tie table, form and versions together, and two of them also
 * register converters that correct the records of older bases.
 */
#include "school/forms/life/FormesScoElevesEntetes.h"

#include <algorithm>
#include <utility>

#include "database/BaseXi.h"
#include "database/CustomNetDonnee.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/ConversionImage.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_EleveFiliere.h"

namespace tessaron {

// Serves both directions of the meeting availability: a kind without table when reading and when
// writing.
TS_RESOURCESTRING(RS_ElementRencontreInexistant, u"ElementDuGenreRencontre référencé inexistante");
TS_RESOURCESTRING(RS_ProprietaireDocJointInexistant, u"ProprietaireDocJointEleve inexistant");
// The %s of both titles receives the table's class name from ErreurConversionEE.
TS_RESOURCESTRING(RS_TitreLectureSco, u"Erreur conversion déserialisation %s");
TS_RESOURCESTRING(RS_TitreEcritureSco, u"Erreur conversion sérialisation %s");
// The %d receives the rejected stored number, so the error shows what the record held.
TS_RESOURCESTRING(RS_NatureDocumentHorsLimites, u"NatureDocument : valeur hors limites %d");
TS_RESOURCESTRING(RS_RequeteClasseIndisponible, u"Classe des élèves sur l'année indisponible");

// The result may be empty, and the file converter tests it before use.
IPtr<IServiceDossier> GetServiceDossier(const TBaseXi* ABaseXi) {
  return Service<IServiceDossier>(ABaseXi);
}

namespace {

using TPlanEE = std::unique_ptr<TPlanFormeStockee>;

// Keeps the address of ACible, so the class object must outlive the reference; the callers pass
// ClasseStatique() objects. A reference is optional unless the last argument says otherwise.
TReferenceStockee RefEE(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                        bool AObligatoire = false) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// The plan of a sub-record: its stored fields into the memory record M.
template <class M, class S>
TPlanEE PlanSousEE(TNetXi& AForme, std::vector<TReferenceStockee> ARefs) {
  // M may be a nested record or the whole memory record. In the second case the fields of one
  // stored sub-record spread over the top level of memory, as for the pupil's Etablissement. The
  // plan is tied to the form it is given, which also owns it.
  return std::make_unique<TPlanFormeStockee>(InfoType<M>(), InfoType<S>(), ARefs, AForme);
}

// An error of a conversion under the title that names the table.
void ErreurConversionEE(TNetXi& AForme, bool ALecture, const UString& AMessage,
                        IPtr<IErreur>& AErreur) {
  // A form without a table still gets a usable title: on reading it ends in "?" instead of a class
  // name.
  const TCustomXi* t = AForme.GetTable();
  const UString LTable = t ? UString(t->Classe().Nom) : UString(u"?");
  AjouterErreur(AMessage, AErreur,
                Format(ALecture ? RS_TitreLectureSco : RS_TitreEcritureSco, {LTable}));
}

// --- The attached document's link.

class TPlanLienExterne {
 public:
  // Must run before either conversion, since both use FPlan without testing it. The owning forms
  // call it from AfterConstruction.
  void Construire(TNetXi& AForme) {
    FPlan = PlanSousEE<TypeLienExterne, TypeNetLienExterne>(
        AForme, {RefEE(u"IdentFichierExterne", u"NumeroFichierExterne",
                       TXiFichierExterne::ClasseStatique())});
  }
  void VersMemoire(TNetXi& AForme, const TypeNetLienExterne& s, TypeLienExterne& m,
                   IPtr<IErreur>& e) const {
    // The plan handles the external file reference and the fields it can match; the nature is
    // settled afterwards, so the value set here is the last one.
    FPlan->VersMemoire(&s, &m, e);
    // DJ_Fichier is the last accepted nature. A greater number is never cast to the enumeration:
    // it goes into the error, and the memory nature keeps what it had after the plan ran.
    if (s.NatureDocument <= DJ_Fichier)
      m.NatureDocument = static_cast<TypeNatureLienExterne>(s.NatureDocument);
    else
      ErreurConversionEE(AForme, true,
                         Format(RS_NatureDocumentHorsLimites, {int64_t{s.NatureDocument}}), e);
  }
  // The nature is again set after the plan, this time as a 16-bit number.
  void VersStockage(const TypeLienExterne& m, TypeNetLienExterne& s, IPtr<IErreur>& e) const {
    FPlan->VersStockage(&m, &s, e);
    s.NatureDocument = static_cast<uint16_t>(m.NatureDocument);
  }

 private:
  // Null until Construire has run.
  TPlanEE FPlan;
};

// --- DISPENSE, DOMAINEPROFESSIONNEL, DOSSIERMEDICAL: plain forms.

class TNetDispense : public TNetXiScoType<TypeDispense, TypeNetDispense> {
 public:
  TS_CLASSE(TNetDispense, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // An exemption needs both its pupil and its subject: the two references are required.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
    r.push_back(RefEE(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
  }
};

class TNetDomaineProfessionnel
    : public TNetXiScoType<TypeDomaineProfessionnel, TypeNetDomaineProfessionnel> {
 public:
  TS_CLASSE(TNetDomaineProfessionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetDossierMedical : public TNetXiScoType<TypeDossierMedical, TypeNetDossierMedical> {
 public:
  TS_CLASSE(TNetDossierMedical, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Files below 24: no Confidentiel, left as it is.
class TNetDossierMedicalScoAvant24
    : public TNetXiScoTypeAncien<TypeDossierMedical, TypeNetDossierMedicalScoAvant24> {
 public:
  TS_CLASSE(TNetDossierMedicalScoAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
};

// Same old layout as the class above, but on the base used by current forms. FormeDossierMedical
// returns it when an older file is to be written, and the class above when one is to be read.
class TEncodeurDossierMedicalAvant24
    : public TNetXiScoType<TypeDossierMedical, TypeNetDossierMedicalScoAvant24> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- DISPONIBILITERENCONTRE: the element by its kind, GR_Aucun none.

class TNetDisponibiliteRencontre
    : public TNetXiScoType<TypeDisponibiliteRencontre, TypeNetDisponibiliteRencontre> {
 public:
  TS_CLASSE(TNetDisponibiliteRencontre, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Only the session has a fixed table. The element's table depends on GenreElement, so the two
  // hooks below translate it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentSessionRencontre", u"NumeroSessionRencontre",
                      TXiSessionRencontre::ClasseStatique(), true));
  }
  // Null for GR_Aucun, for anything below it and for anything above GR_Rencontre, which is itself
  // accepted. The 64-bit parameter takes both the stored byte and the memory enumeration.
  TXiClientServeur_* TableElement(int64_t AGenre) {
    if (AGenre <= GR_Aucun || AGenre > GR_Rencontre) return nullptr;
    return TableDeGenre(GetBase(), InfoType<TypeGenreRencontre>(), AGenre);
  }
  // Runs after the generic conversion. A kind without table, GR_Aucun included, gives number 0 and
  // an error; otherwise the identifier is resolved as a required reference.
  void ApresConversionDepuisNet(const TypeNetDisponibiliteRencontre& s,
                                TypeDisponibiliteRencontre& m, IPtr<IErreur>& e, int32_t) override {
    if (TXiClientServeur_* t = TableElement(s.GenreElement)) {
      m.NumeroElement = TraduireIdentEnNumero(t, s.IdentElement, true, GetTable(), e);
    } else {
      m.NumeroElement = 0;
      ErreurConversionEE(*this, true, Charger(RS_ElementRencontreInexistant), e);
    }
  }
  void ApresConversionVersNet(const TypeDisponibiliteRencontre& m, TypeNetDisponibiliteRencontre& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    // Written before the table is sought, so a kind without table still reaches storage, with
    // identifier 0 and an error beside it.
    s.GenreElement = static_cast<uint8_t>(m.GenreElement);
    if (TXiClientServeur_* t = TableElement(m.GenreElement)) {
      s.IdentElement = TraduireNumeroEnIdent(t, m.NumeroElement, true, GetTable(), e);
    } else {
      s.IdentElement = 0;
      ErreurConversionEE(*this, false, Charger(RS_ElementRencontreInexistant), e);
    }
  }
};

// --- DOCJOINTELEVE and DOCJOINTETABLISSEMENT.

class TNetDocJointEleve : public TNetXiScoType<TypeDocJointEleve, TypeNetDocJointEleve> {
 public:
  TS_CLASSE(TNetDocJointEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The link's plan takes a reference to this form, so it is built once the base has finished its
  // own construction step.
  void AfterConstruction() override {
    TFormeStockeeGenerique::AfterConstruction();
    FLien.Construire(*this);
  }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  }
  // False for a kind without owner table (GPDJE_Administratif has none,
  // rightly); ATable none then.
  bool TableProprietaire(int64_t AGenre, TXiClientServeur_*& ATable) {
    // Cleared first, because the callers pass an uninitialised pointer and every exit must leave
    // it defined.
    ATable = nullptr;
    // Tested before the range, so this kind succeeds with a null table wherever it stands in the
    // enumeration.
    if (AGenre == GPDJE_Administratif) return true;
    // A kind of -1, or one above GPDJE_MaitreDeStage, ends here with false, which the callers turn
    // into an error.
    if (AGenre > GPDJE_MaitreDeStage || AGenre < 0) return false;
    ATable = TableDeGenre(GetBase(), InfoType<TypeGenreProprietaireDocJointEleve>(), AGenre);
    return true;
  }
  // The external link is converted first, whatever the owner. The owner then has three outcomes:
  // an invalid kind gives 0 with an error, a null table gives 0 without one, and a real table
  // gives the translated number.
  void ApresConversionDepuisNet(const TypeNetDocJointEleve& s, TypeDocJointEleve& m,
                                IPtr<IErreur>& e, int32_t) override {
    FLien.VersMemoire(*this, s.LienExterne, m.LienExterne, e);
    TXiClientServeur_* t;
    if (!TableProprietaire(s.GenreProprietaire, t)) {
      m.NumeroProprietaire = 0;
      ErreurConversionEE(*this, true, Charger(RS_ProprietaireDocJointInexistant), e);
    } else {
      m.NumeroProprietaire =
          t ? TraduireIdentEnNumero(t, s.IdentProprietaire, true, GetTable(), e) : 0;
    }
  }
  // Follows the same three outcomes as the read. The owner kind is stored even when it is invalid,
  // and only the identifier falls to 0.
  void ApresConversionVersNet(const TypeDocJointEleve& m, TypeNetDocJointEleve& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    FLien.VersStockage(m.LienExterne, s.LienExterne, e);
    s.GenreProprietaire = static_cast<uint8_t>(m.GenreProprietaire);
    TXiClientServeur_* t;
    if (!TableProprietaire(m.GenreProprietaire, t)) {
      s.IdentProprietaire = 0;
      ErreurConversionEE(*this, false, Charger(RS_IndividuInexistant), e);
    } else {
      s.IdentProprietaire =
          t ? TraduireNumeroEnIdent(t, m.NumeroProprietaire, true, GetTable(), e) : 0;
    }
  }

 private:
  TPlanLienExterne FLien;
};

// Declares no reference itself: the one to the external file lies inside the link and is
// translated by FLien.
class TNetDocJointEtablissement
    : public TNetXiScoType<TypeDocJointEtablissement, TypeNetDocJointEtablissement> {
 public:
  TS_CLASSE(TNetDocJointEtablissement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void AfterConstruction() override {
    TFormeStockeeGenerique::AfterConstruction();
    FLien.Construire(*this);
  }

 protected:
  void ApresConversionDepuisNet(const TypeNetDocJointEtablissement& s, TypeDocJointEtablissement& m,
                                IPtr<IErreur>& e, int32_t) override {
    FLien.VersMemoire(*this, s.LienExterne, m.LienExterne, e);
  }
  void ApresConversionVersNet(const TypeDocJointEtablissement& m, TypeNetDocJointEtablissement& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    FLien.VersStockage(m.LienExterne, s.LienExterne, e);
  }

 private:
  TPlanLienExterne FLien;
};

// --- DOSSIER and ELEMENTDOSSIER.

class TNetDossier : public TNetXiScoType<TypeDossier, TypeNetDossier> {
 public:
  TS_CLASSE(TNetDossier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The pupil and the subject are required, the other five references optional. Victim and witness
  // are two separate links into the same table, TXiActeurDossier.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
    r.push_back(RefEE(u"IdentObjetDossier", u"NumeroObjetDossier",
                      TXiObjetDossier::ClasseStatique(), true));
    r.push_back(RefEE(u"IdentPersonnel", u"NumeroPersonnel", TXiPersonnel::ClasseStatique()));
    r.push_back(RefEE(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
    r.push_back(RefEE(u"IdentLieuDossier", u"NumeroLieuDossier", TXiLieuDossier::ClasseStatique()));
    r.push_back(RefEE(u"IdentVictime", u"NumeroVictime", TXiActeurDossier::ClasseStatique()));
    r.push_back(RefEE(u"IdentTemoin", u"NumeroTemoin", TXiActeurDossier::ClasseStatique()));
  }
  void ApresConversionDepuisNet(const TypeNetDossier&, TypeDossier& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    // Mode 0 alone sets the mark; in other modes EstExtrait keeps the value it had after the
    // generic conversion.
    if (AMode == 0) m.EstExtrait = true;
  }
};

class TNetElementDossier : public TNetXiScoType<TypeElementDossier, TypeNetElementDossier> {
 public:
  TS_CLASSE(TNetElementDossier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentDossier", u"NumeroDossier", TXiDossier::ClasseStatique(), true));
  }
  // Kinds that carry no element number. Both hooks must ask this before looking for a table, or
  // these kinds would be treated as broken required references.
  static bool SansReference(int64_t AGenre) {
    return AGenre == GE_AbsenceRepas || AGenre == GE_AbsenceInternat ||
           AGenre == GE_PassageInfirmerie;
  }
  // Null outside GE_Absence to GE_ConvocationVS, both ends included. The callers hand a null on to
  // the translation function, so the answer to an unknown kind is decided there and not here.
  TXiClientServeur_* TableElement(int64_t AGenre) {
    return AGenre >= GE_Absence && AGenre <= GE_ConvocationVS
               ? TableDeGenre(GetBase(), InfoType<TypeGenreElementDossier>(), AGenre)
               : nullptr;
  }
  void ApresConversionDepuisNet(const TypeNetElementDossier& s, TypeElementDossier& m,
                                IPtr<IErreur>& e, int32_t) override {
    // For the three kinds without reference, NumeroElement stays as the generic conversion left
    // it.
    if (SansReference(s.GenreElement)) return;
    m.NumeroElement =
        TraduireIdentEnNumero(TableElement(s.GenreElement), s.IdentElement, true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeElementDossier& m, TypeNetElementDossier& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    s.GenreElement = static_cast<uint8_t>(m.GenreElement);
    // The three kinds without reference store 0, whatever number memory holds.
    s.IdentElement = SansReference(m.GenreElement)
                         ? 0
                         : TraduireNumeroEnIdent(TableElement(m.GenreElement), m.NumeroElement,
                                                 true, GetTable(), e);
  }
};

// --- ELEVE: one form per layout, the sub-records through plans of their own.

template <class S>
concept AvecLoginsIManuel = requires(S s) {
  // This one field stands for both added logins: where it exists, DeclarerReferences also names
  // IdentAuthentifiantImportENT, so a layout with the first must have the second.
  s.IdentAuthentifiantIManuel;
};
template <class S>
concept AvecVieScolaire = requires(S s) {
  // Layouts without this sub-record never get an FVieScolaire plan, so each use of that plan must
  // stand under this same condition.
  s.VieScolaire;
};

// S is the stored layout and TBase the generic form over it. One body thus serves the current
// form, the readers of older layouts and their encoders; the differences between layouts are
// settled at compile time by testing which fields S has.
template <class S, class TBase>
class TFormeEleve : public TBase {
 public:
  using TBase::TBase;
  // Every reference names another table, read before this one; the table's
  // defaults read the exit regimes and the establishments only.
  bool ConversionLectureIsolee() const override { return true; }
  // Builds one plan per stored sub-record. Each plan has its own references, because the list from
  // DeclarerReferences covers only the top level of the record.
  void AfterConstruction() override {
    TBase::AfterConstruction();
    FNaissance = PlanSousEE<TypeInfoNaissance, TypeNetInfoNaissance>(*this, ReferencesNaissance());
    // The exit regime is the one required reference of the active schooling.
    FActive = PlanSousEE<TypeScolariteActive, TypeNetScolariteActive>(
        *this,
        {RefEE(u"IdentMEF", u"NumeroMEF", TXiMEF::ClasseStatique()),
         RefEE(u"IdentRegimeEleve", u"NumeroRegimeEleve", TXiRegimeEleve::ClasseStatique()),
         RefEE(u"IdentRegimeSortie", u"NumeroRegimeSortie", TXiRegimeSortie::ClasseStatique(),
               true),
         RefEE(u"IdentStatutEleve", u"NumeroStatutEleve", TXiStatutEleve::ClasseStatique())});
    FPrecedente = PlanSousEE<TypeScolaritePrecedente, TypeNetScolaritePrecedente>(
        *this,
        {RefEE(u"IdentMEF", u"NumeroMEF", TXiMEF::ClasseStatique()),
         RefEE(u"IdentStatutEleve", u"NumeroStatutEleve", TXiStatutEleve::ClasseStatique()),
         RefEE(u"IdentEtablissement", u"NumeroEtablissement", TXiEtablissement::ClasseStatique())});
    // The memory side is TypeEleve itself: these fields are grouped in storage but lie directly in
    // the pupil in memory. FIdentifiants and FVieScolaire work the same way.
    FEtablissement = PlanSousEE<TypeEleve, TypeNetEleveEtablissement>(
        *this,
        {RefEE(u"IdentDefautEtablissementBase", u"NumeroDefautEtablissementBase",
               TXiEtablissementBase::ClasseStatique()),
         RefEE(u"IdentDernierEtablissement", u"NumeroDernierEtablissement",
               TXiEtablissement::ClasseStatique()),
         RefEE(u"IdentProvenance", u"NumeroProvenance", TXiProvenance::ClasseStatique()),
         RefEE(u"IdentMotifDeSortie", u"NumeroMotifDeSortie", TXiMotifDeSortie::ClasseStatique()),
         RefEE(u"IdentExamenScolaire", u"NumeroExamenScolaire",
               TXiExamenScolaire::ClasseStatique()),
         RefEE(u"IdentDossierMedical", u"NumeroDossierMedical",
               TXiDossierMedical::ClasseStatique())});
    // The attestations refer to no other table, hence the empty list.
    FAttestations = PlanSousEE<TypeAttestationsEleve, TypeNetAttestationsEleve>(*this, {});
    // Kept in a variable because the list grows with the layout.
    std::vector<TReferenceStockee> LIdentifiants{
        RefEE(u"IdentCompagnieAssurance", u"NumeroCompagnieAssurance",
              TXiCompagnieAssurance::ClasseStatique()),
        RefEE(u"IdentEleveGEP", u"NumeroEleveGEP", TXiEleveGEP::ClasseStatique())};
    // Asks whether this layout has the field. Since S is a template parameter, a missing field
    // makes the test false instead of stopping compilation.
    if constexpr (requires(S s) { s.Identifiants.IdentVoviVev; })
      LIdentifiants.push_back(
          RefEE(u"IdentVoviVev", u"NumeroVoviVev", TXiVoviVev::ClasseStatique()));
    // The type comes from the layout itself, as the Identifiants sub-record is not the same in
    // every one.
    FIdentifiants = PlanSousEE<TypeEleve, decltype(S::Identifiants)>(*this, LIdentifiants);
    if constexpr (AvecVieScolaire<S>) {
      std::vector<TReferenceStockee> LVie{
          RefEE(u"IdentMutuelle", u"NumeroMutuelle", TXiMutuelle::ClasseStatique()),
          RefEE(u"IdentRaisonNonCotisationMutuelle", u"NumeroRaisonNonCotisationMutuelle",
                TXiRaisonNonCotisationMutuelle::ClasseStatique()),
          RefEE(u"IdentFichierExternePhoto", u"NumeroFichierExternePhoto",
                TXiFichierExterne::ClasseStatique())};
      // Declared only where the stored sub-record has the field, since a reference must name a
      // field that exists in the layout.
      if constexpr (requires(S s) { s.VieScolaire.IdentFiliere; })
        LVie.push_back(RefEE(u"IdentFiliere", u"NumeroFiliere", TXiFiliere::ClasseStatique()));
      FVieScolaire = PlanSousEE<TypeEleve, decltype(S::VieScolaire)>(*this, LVie);
    }
    // Comes last because it dereferences the plans built above.
    DeclarerSousPlansEcriture();
  }
  // Public and static so that TFormeEleveGEP can use the same birth references without having a
  // pupil form.
  static std::vector<TReferenceStockee> ReferencesNaissance() {
    return {RefEE(u"IdentVilleNaissance", u"NumeroVilleNaissance", TXiVille::ClasseStatique()),
            RefEE(u"IdentPaysNat", u"NumeroPaysNat", TXiPays::ClasseStatique()),
            RefEE(u"IdentPaysNaissance", u"NumeroPaysNaissance", TXiPays::ClasseStatique())};
  }

 protected:
  // The main login and the ENT login are required. The CAS login is optional, as are the two
  // logins that only some layouts have.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentCivilite", u"NumeroCivilite", TXiCivilite::ClasseStatique()));
    r.push_back(RefEE(u"IdentCoordonnees", u"NumeroCoordonnees", TXiCoordonnees::ClasseStatique()));
    r.push_back(RefEE(u"IdentAuthentifiant", u"NumeroAuthentifiant",
                      TXiAuthentifiant::ClasseStatique(), true));
    r.push_back(RefEE(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT",
                      TXiAuthentifiant::ClasseStatique(), true));
    r.push_back(RefEE(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS",
                      TXiAuthentifiant::ClasseStatique()));
    if constexpr (AvecLoginsIManuel<S>) {
      r.push_back(RefEE(u"IdentAuthentifiantIManuel", u"NumeroAuthentifiantIManuel",
                        TXiAuthentifiant::ClasseStatique()));
      r.push_back(RefEE(u"IdentAuthentifiantImportENT", u"NumeroAuthentifiantImportENT",
                        TXiAuthentifiant::ClasseStatique()));
    }
  }
  // Completes the read with the sub-records. Four plans fill a nested record of the pupil;
  // FEtablissement, FIdentifiants and FVieScolaire write straight into the pupil, so they receive
  // m itself.
  void ApresConversionDepuisNet(const S& s, TypeEleve& m, IPtr<IErreur>& e, int32_t) override {
    FNaissance->VersMemoire(&s.InfoNaissance, &m.InfoNaissance, e);
    FActive->VersMemoire(&s.ScolariteActive, &m.ScolariteActive, e);
    FPrecedente->VersMemoire(&s.ScolaritePrecedente, &m.ScolaritePrecedente, e);
    FEtablissement->VersMemoire(&s.Etablissement, &m, e);
    FAttestations->VersMemoire(&s.Attestations, &m.Attestations, e);
    FIdentifiants->VersMemoire(&s.Identifiants, &m, e);
    // A layout without VieScolaire has nowhere to take the photo from, so the number is cleared
    // explicitly and no earlier value survives in the memory record.
    if constexpr (AvecVieScolaire<S>)
      FVieScolaire->VersMemoire(&s.VieScolaire, &m, e);
    else
      m.NumeroFichierExternePhoto = 0;  // no photo before 22
  }
  // The sub-records' plans are the whole write: nothing else writes a
  // stored field.
  bool EcritureDepuisArticle() const override { return true; }
  // Holds only while the class has no write hook. A stored field set anywhere but in a plan would
  // contradict this answer.
  bool EcritureSelonPlansSeuls() const override { return true; }

 private:
  // The sub-records written by their plans, in this order.
  void DeclarerSousPlansEcriture() {
    // The two empty records serve only to measure where fields lie; their values are never used.
    const TypeEleve m{};
    const S s{};
    // Gives the distance in bytes from the start of a record to one of its fields. If
    // InfoNaissance began 40 bytes into the pupil, the result would be 40.
    const auto Dans = [](const auto& ARecord, const auto& AChamp) {
      return static_cast<size_t>(reinterpret_cast<const char*>(&AChamp) -
                                 reinterpret_cast<const char*>(&ARecord));
    };
    const auto Ajouter = [&](const TPlanFormeStockee& APlan, size_t AMemoire, size_t AStocke) {
      this->AjouterSousPlanEcriture(APlan, AMemoire, AStocke);
    };
    // Each line must match a VersMemoire call of ApresConversionDepuisNet. A sub-record added to
    // one side only would be read but not written, or the reverse.
    Ajouter(*FNaissance, Dans(m, m.InfoNaissance), Dans(s, s.InfoNaissance));
    Ajouter(*FActive, Dans(m, m.ScolariteActive), Dans(s, s.ScolariteActive));
    Ajouter(*FPrecedente, Dans(m, m.ScolaritePrecedente), Dans(s, s.ScolaritePrecedente));
    // The memory offset is 0 because this plan describes the whole pupil, so its field positions
    // already count from the start of the record. The stored side is still a nested record and
    // needs its offset.
    Ajouter(*FEtablissement, 0, Dans(s, s.Etablissement));
    Ajouter(*FAttestations, Dans(m, m.Attestations), Dans(s, s.Attestations));
    Ajouter(*FIdentifiants, 0, Dans(s, s.Identifiants));
    if constexpr (AvecVieScolaire<S>) Ajouter(*FVieScolaire, 0, Dans(s, s.VieScolaire));
  }

  // Owned by the form and built in AfterConstruction. FVieScolaire stays null for layouts without
  // that sub-record.
  TPlanEE FNaissance, FActive, FPrecedente, FEtablissement, FAttestations, FIdentifiants,
      FVieScolaire;
};

// Makes two classes per older layout. TS_FORME_ELEVE(TNetEleveAvant24, TypeNetEleveAvant24) gives
// the reader TNetEleveAvant24 and the encoder TEncodeurTypeNetEleveAvant24, whose name is pasted
// from the second argument; that argument must therefore be a single identifier.
#define TS_FORME_ELEVE(Nom, Stocke)                                                        \
  class Nom : public TFormeEleve<Stocke, TNetXiScoTypeAncien<TypeEleve, Stocke>> {         \
   public:                                                                                 \
    TS_CLASSE(Nom, TNetXiSco)                                                              \
    using TFormeEleve::TFormeEleve;                                                        \
  };                                                                                       \
  class TEncodeur##Stocke : public TFormeEleve<Stocke, TNetXiScoType<TypeEleve, Stocke>> { \
   public:                                                                                 \
    using TFormeEleve::TFormeEleve;                                                        \
  };

// The current layout needs no separate encoder: FormeEleve returns this class for reading and for
// writing.
class TNetEleve : public TFormeEleve<TypeNetEleve, TNetXiScoType<TypeEleve, TypeNetEleve>> {
 public:
  TS_CLASSE(TNetEleve, TNetXiSco)
  using TFormeEleve::TFormeEleve;
};
TS_FORME_ELEVE(TNetEleveAvant24, TypeNetEleveAvant24)
TS_FORME_ELEVE(TNetEleveAvant23, TypeNetEleveAvant23)
TS_FORME_ELEVE(TNetEleveAvant22, TypeNetEleveAvant22)
TS_FORME_ELEVE(TNetEleveAvant21, TypeNetEleveAvant21)

// --- ELEVEGEP.

template <class S, class TBase>
class TFormeEleveGEP : public TBase {
 public:
  using TBase::TBase;
  // Every reference names another table; the table's defaults read the exit
  // regimes and the establishments only.
  bool ConversionLectureIsolee() const override { return true; }
  // Builds the three sub-record plans that both hooks below use without testing them. As for the
  // pupil, the exit regime is required in the current year.
  void AfterConstruction() override {
    TBase::AfterConstruction();
    FNaissance = PlanSousEE<TypeInfoNaissance, TypeNetInfoNaissance>(
        *this,
        TFormeEleve<TypeNetEleve, TNetXiScoType<TypeEleve, TypeNetEleve>>::ReferencesNaissance());
    FEnCours = PlanSousEE<TypeInfoAnneeEnCoursGEP, TypeNetInfoAnneeEnCoursGEP>(
        *this,
        {RefEE(u"IdentMEFGEP", u"NumeroMEFGEP", TXiMEFGEP::ClasseStatique()),
         RefEE(u"IdentRegimeEleve", u"NumeroRegimeEleve", TXiRegimeEleve::ClasseStatique()),
         RefEE(u"IdentRegimeSortie", u"NumeroRegimeSortie", TXiRegimeSortie::ClasseStatique(),
               true),
         RefEE(u"IdentStatutEleve", u"NumeroStatutEleve", TXiStatutEleve::ClasseStatique())});
    FPrecedente = PlanSousEE<TypeInfoAnneePrecedenteGEP, TypeNetInfoAnneePrecedenteGEP>(
        *this,
        {RefEE(u"IdentMEFGEP", u"NumeroMEFGEP", TXiMEFGEP::ClasseStatique()),
         RefEE(u"IdentEtablissement", u"NumeroEtablissement", TXiEtablissement::ClasseStatique())});
  }

 protected:
  // The base establishment is the only required reference at this level.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefEE(u"IdentDivision", u"NumeroDivision", TXiDivisionGEP::ClasseStatique()));
    r.push_back(RefEE(u"IdentProvenance", u"NumeroProvenance", TXiProvenance::ClasseStatique()));
    r.push_back(
        RefEE(u"IdentMotifDeSortie", u"NumeroMotifDeSortie", TXiMotifDeSortie::ClasseStatique()));
    r.push_back(RefEE(u"IdentEtablissementBase", u"NumeroEtablissementBase",
                      TXiEtablissementBase::ClasseStatique(), true));
  }
  // Each plan fills a nested record of the same name, so no sub-record is spread over the top
  // level here.
  void ApresConversionDepuisNet(const S& s, TypeEleveGEP& m, IPtr<IErreur>& e, int32_t) override {
    FNaissance->VersMemoire(&s.InfoNaissance, &m.InfoNaissance, e);
    FEnCours->VersMemoire(&s.InfoAnneeEnCours, &m.InfoAnneeEnCours, e);
    FPrecedente->VersMemoire(&s.InfoAnneePrecedente, &m.InfoAnneePrecedente, e);
  }
  // Unlike the pupil form, which registers its plans for writing, this one runs them in a hook. A
  // new sub-record must be added here, in the read hook and in AfterConstruction.
  void ApresConversionVersNet(const TypeEleveGEP& m, S& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    FNaissance->VersStockage(&m.InfoNaissance, &s.InfoNaissance, e);
    FEnCours->VersStockage(&m.InfoAnneeEnCours, &s.InfoAnneeEnCours, e);
    FPrecedente->VersStockage(&m.InfoAnneePrecedente, &s.InfoAnneePrecedente, e);
  }

 private:
  TPlanEE FNaissance, FEnCours, FPrecedente;
};

class TNetEleveGEP
    : public TFormeEleveGEP<TypeNetEleveGEP, TNetXiScoType<TypeEleveGEP, TypeNetEleveGEP>> {
 public:
  TS_CLASSE(TNetEleveGEP, TNetXiSco)
  using TFormeEleveGEP::TFormeEleveGEP;
};
class TNetEleveGEPAvant22
    : public TFormeEleveGEP<TypeNetEleveGEPAvant22,
                            TNetXiScoTypeAncien<TypeEleveGEP, TypeNetEleveGEPAvant22>> {
 public:
  TS_CLASSE(TNetEleveGEPAvant22, TNetXiSco)
  using TFormeEleveGEP::TFormeEleveGEP;
};
// Writes the layout that TNetEleveGEPAvant22 reads; the two differ only in their generic base.
class TEncodeurEleveGEPAvant22
    : public TFormeEleveGEP<TypeNetEleveGEPAvant22,
                            TNetXiScoType<TypeEleveGEP, TypeNetEleveGEPAvant22>> {
 public:
  using TFormeEleveGEP::TFormeEleveGEP;
};

// --- Declarations.

const TypeVersion KV20EE{20, 0, 0, 0};

// Null when the base is absent or is not a TBaseXiSco. The callers then register no converter.
TBaseXiSco* BaseScoEE(TNetBase& ABase) {
  return dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
}

}  // namespace

// DepuisProduits is given three versions here; the empty braces stand for a default TypeVersion.
const TDeclarationTableStockee& DeclarationDispense() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DISPENSE", &TXiDispense::ClasseStatique(), &ConstruireForme<TNetDispense>,
                    DepuisProduits(KV20EE, KV20EE, {}));
  return d;
}

const TDeclarationTableStockee& DeclarationDisponibiliteRencontre() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"DISPONIBILITERENCONTRE", &TXiDisponibiliteRencontre::ClasseStatique(),
      &ConstruireForme<TNetDisponibiliteRencontre>, DepuisProduits(KV20EE, {}, KV20EE));
  return d;
}

const TDeclarationTableStockee& DeclarationDocJointEleve() {
  const TypeVersion v{24, 0, 0, 0};
  // The version above is set at every call but used only at the first, when this object is built.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DOCJOINTELEVE", &TXiDocJointEleve::ClasseStatique(),
                    &ConstruireForme<TNetDocJointEleve>, DepuisProduits(v, v, v, v));
  return d;
}

const TDeclarationTableStockee& DeclarationDocJointEtablissement() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DOCJOINTETABLISSEMENT", &TXiDocJointEtablissement::ClasseStatique(),
                    &ConstruireForme<TNetDocJointEtablissement>,
                    DepuisProduits(KV20EE, KV20EE, TypeVersion{12, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationDomaineProfessionnel() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DOMAINEPROFESSIONNEL", &TXiDomaineProfessionnel::ClasseStatique(),
                    &ConstruireForme<TNetDomaineProfessionnel>,
                    DepuisProduits(KV20EE, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationDossier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"DOSSIER", &TXiDossier::ClasseStatique(), &ConstruireForme<TNetDossier>,
                      DepuisProduits(KV20EE, KV20EE, {}));
    // Only registers the converter under its name; the records change later, when Executer runs.
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      // Two conditions: the base is older than 22 and holds a DOSSIER table. A base at exactly 22
      // is refused, which matters because the converter shifts values and must not meet categories
      // already in the new numbering.
      if (!(b.GetVersion() < TypeVersion{22}) || !b.GetNetTableParNom(u"DOSSIER")) return;
      if (TBaseXiSco* x = BaseScoEE(b))
        c.AjouterConvertisseur(
            u"C_Cvt_TypeGenreDossierPourDossierSCOAvant22",
            IPtr<IInterface>(Nouveau<TConvertisseurTypeGenreCategoriePourDossierSCOAvant22>(x)));
    };
    return r;
  }();
  return d;
}

// AEcriture counts only for the old layout; from 24 on the same form serves both directions.
TNetBase::TConstructeurNetXi FormeDossierMedical(bool AAvant24, bool AEcriture) {
  if (!AAvant24) return &ConstruireForme<TNetDossierMedical>;
  return AEcriture ? &ConstruireForme<TEncodeurDossierMedicalAvant24>
                   : &ConstruireForme<TNetDossierMedicalScoAvant24>;
}

const TDeclarationTableStockee& DeclarationDossierMedical() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"DOSSIERMEDICAL", &TXiDossierMedical::ClasseStatique(),
                      &ConstruireForme<TNetDossierMedical>,
                      DepuisProduits(KV20EE, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0}));
    // Pairs the bound 24 with the form for files below it; the main form declared above serves the
    // rest.
    r.FormesAnciennes = {{TypeVersion{24}, FormeDossierMedical(true)}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationElementDossier() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ELEMENTDOSSIER", &TXiElementDossier::ClasseStatique(),
                    &ConstruireForme<TNetElementDossier>, DepuisProduits(KV20EE, KV20EE, {}));
  return d;
}

// The number names the first major version that no longer uses the layout: 23 selects the layout
// from before 23. Any value outside 21 to 24 gives the current form, so 20 does not select the
// oldest one.
TNetBase::TConstructeurNetXi FormeEleve(int AMajeureAvant, bool AEcriture) {
  switch (AMajeureAvant) {
    case 21:
      return AEcriture ? &ConstruireForme<TEncodeurTypeNetEleveAvant21>
                       : &ConstruireForme<TNetEleveAvant21>;
    case 22:
      return AEcriture ? &ConstruireForme<TEncodeurTypeNetEleveAvant22>
                       : &ConstruireForme<TNetEleveAvant22>;
    case 23:
      return AEcriture ? &ConstruireForme<TEncodeurTypeNetEleveAvant23>
                       : &ConstruireForme<TNetEleveAvant23>;
    case 24:
      return AEcriture ? &ConstruireForme<TEncodeurTypeNetEleveAvant24>
                       : &ConstruireForme<TNetEleveAvant24>;
    default:
      return &ConstruireForme<TNetEleve>;
  }
}

const TDeclarationTableStockee& DeclarationEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"ELEVE", &TXiEleve::ClasseStatique(), &ConstruireForme<TNetEleve>, {});
    // Bounds rise from oldest to newest, each with the form named for it. For a base at 22 the
    // first bound above its version is 23, hence TNetEleveAvant23.
    r.FormesAnciennes = {{TypeVersion{21}, FormeEleve(21)},
                         {TypeVersion{22}, FormeEleve(22)},
                         {TypeVersion{23}, FormeEleve(23)},
                         {TypeVersion{24}, FormeEleve(24)}};
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      // Bases older than 24 that hold an ELEVE table get their stream number recomputed from the
      // class; from 24 on the stored one is kept.
      if (!(b.GetVersion() < TypeVersion{24}) || !b.GetNetTableParNom(u"ELEVE")) return;
      if (TBaseXiSco* x = BaseScoEE(b))
        c.AjouterConvertisseur(u"C_Cvt_FiliereEleveAvant24",
                               IPtr<IInterface>(Nouveau<TConvertisseurNumeroFiliereAvant24>(x)));
    };
    return r;
  }();
  return d;
}

// Same choice as for the medical file, with 22 as the limit.
TNetBase::TConstructeurNetXi FormeEleveGEP(bool AAvant22, bool AEcriture) {
  if (!AAvant22) return &ConstruireForme<TNetEleveGEP>;
  return AEcriture ? &ConstruireForme<TEncodeurEleveGEPAvant22>
                   : &ConstruireForme<TNetEleveGEPAvant22>;
}

const TDeclarationTableStockee& DeclarationEleveGEP() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"ELEVEGEP", &TXiEleveGEP::ClasseStatique(), &ConstruireForme<TNetEleveGEP>,
                      DepuisProduits(KV20EE, {}, KV20EE));
    r.FormesAnciennes = {{TypeVersion{22}, FormeEleveGEP(true)}};
    return r;
  }();
  return d;
}

// Calling each function builds its declaration if needed. The list receives addresses of static
// objects, so it owns nothing and they stay valid. A table added to this group must be named here
// to reach the list; a second call would append the same addresses again.
void AjouterDeclarationsElevesEntetes(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationDispense(), &DeclarationDisponibiliteRencontre(), &DeclarationDocJointEleve(),
        &DeclarationDocJointEtablissement(), &DeclarationDomaineProfessionnel(),
        &DeclarationDossier(), &DeclarationDossierMedical(), &DeclarationElementDossier(),
        &DeclarationEleve(), &DeclarationEleveGEP()})
    AListe.push_back(d);
}

// --- Converters.

TypeGenreCategorieDossier TConvertisseurTypeGenreCategoriePourDossierSCOAvant22::CategorieAvant22(
    TypeGenreCategorieDossier ACategorie) {
  // Moves the categories from CD_Absenteisme to CD_Stage, both included, up by one and leaves the
  // others alone: if they ran from 2 to 5, then 2 would become 3, 5 would become 6 and 1 would
  // stay 1. Applying it twice would shift most of them twice, so it must run once per base.
  return ACategorie >= CD_Absenteisme && ACategorie <= CD_Stage
             ? static_cast<TypeGenreCategorieDossier>(ACategorie + 1)
             : ACategorie;
}

// Rereads each file, shifts its category and writes the whole record back under the same number.
void TConvertisseurTypeGenreCategoriePourDossierSCOAvant22::Executer() {
  TXiDossier* t = FBaseXiSco->XiDossier();
  for (uint32_t n : NumerosCroissants(t)) {
    TypeDossier r;
    // A record that cannot be read is passed over without a message, before anything is changed.
    if (!t->Lire(n, r)) continue;
    r.GenreCategorieDossier = CategorieAvant22(r.GenreCategorieDossier);
    Proteger(NomArticle(t, n), [&] {
      // Without a list of proxies the table is modified directly; with one, the change goes
      // through the file service.
      if (!FBaseXiSco->ListeProxies()) {
        t->Modifier(n, r);
        return;
      }
      // If the service is not available, the record keeps its old category and nothing is
      // reported.
      if (IPtr<IServiceDossier> s = GetServiceDossier(FBaseXiSco)) s->Modifier(n, r);
    });
  }
}

// Gives each pupil the stream of the class he has for the year, in place of the number he held
// before.
void TConvertisseurNumeroFiliereAvant24::Executer() {
  TXiEleve* t = FBaseXiSco->XiEleve();
  TXiClasse* LClasses = FBaseXiSco->XiClasse();
  IPtr<IClasseDEleveSurAnnee> LRequete = Service<IClasseDEleveSurAnnee>(FBaseXiSco);
  // Without this service no class can be found, so the whole conversion stops before any pupil is
  // changed.
  if (!LRequete) {
    // Reported once for the table, not once per pupil; an absent or empty table has nothing to
    // convert and stays silent.
    if (t && t->NbArticles() > 0) Signaler(u"ELEVE", Charger(RS_RequeteClasseIndisponible));
    return;
  }
  for (uint32_t n : NumerosCroissants(t)) {
    Proteger(NomArticle(t, n), [&] {
      // Stays 0 when the pupil has no class, the class table is missing or the class cannot be
      // read.
      uint32_t LFiliere = 0;
      // Declared inside the loop body, so nothing from the previous pupil's class can carry over.
      TypeClasse c;
      // The tests run from left to right: class number 0 means no class, and the table pointer is
      // checked before it is used. A pupil in class 5, whose stream is 3, ends with 3.
      if (const uint32_t k = LRequete->ClasseDEleveSurAnnee(n);
          k != 0 && LClasses && LClasses->Lire(k, c))
        LFiliere = c.NumeroFiliere;
      // Called even for 0, so a pupil without a usable class loses any earlier stream number.
      Service<IServiceEleveFiliere>(FBaseXiSco)->ModifierNumeroFiliere(n, LFiliere);
    });
  }
}

}  // namespace tessaron
